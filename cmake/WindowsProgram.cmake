# The real Windows program, built with Qt for Windows (VELMOR_QT_WINDOWS_PREFIX), laid out in
# dist/ exactly as it ships:
#
#   velmor_windows.exe  velmor_engine.dll  velmor_screen_info.dll  velmor_window_manager.dll
#   Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll   (QtConcurrent is header-only for what the app uses)
#   libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
#   platforms/qwindows.dll  styles/qwindowsvistastyle.dll
#   data/app.so                      the application (a DLL under that name; simdjson and SQLite
#                                    compiled in)
#   data/app_assets/assets/...       banks, images, fonts (from a Linux build's generated assets)
#   licenses/...                     the licence texts of what ships
set(VELMOR_DIST_DIR ${CMAKE_BINARY_DIR}/dist)

# Qt's host tools (moc) are the Linux ones of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt for the cross build's tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")
list(APPEND CMAKE_FIND_ROOT_PATH ${VELMOR_QT_WINDOWS_PREFIX})
set(Qt6_DIR ${VELMOR_QT_WINDOWS_PREFIX}/lib/cmake/Qt6)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Concurrent)
# moc for the engine and the application only (the host and its tests have no Qt classes).
set(CMAKE_AUTOMOC ON)

# simdjson is compiled from its source (Debian ships no Windows build of it).
if(NOT EXISTS ${VELMOR_SIMDJSON_SOURCE_DIR}/singleheader/simdjson.cpp)
  message(FATAL_ERROR "VELMOR_SIMDJSON_SOURCE_DIR must name a simdjson source tree "
                      "(scripts/test-windows fetches Debian's)")
endif()
add_library(velmor_simdjson STATIC ${VELMOR_SIMDJSON_SOURCE_DIR}/singleheader/simdjson.cpp)
target_include_directories(velmor_simdjson SYSTEM PUBLIC ${VELMOR_SIMDJSON_SOURCE_DIR}/singleheader)
add_library(simdjson::simdjson ALIAS velmor_simdjson)

# SQLite likewise, from the amalgamation scripts/test-windows generates from Debian's source
# package, as SQLite::SQLite3 (the name CMake's FindSQLite3 gives the Linux library). The options
# suit one desktop program's own database: serialized threading, WAL with synchronous=NORMAL by
# default, no loadable extensions, and double-quoted text always an identifier (never a string).
# SQLite's own C file is compiled without the project's warning options.
foreach(file sqlite3.c sqlite3.h LICENSE.md SOURCE)
  if(NOT EXISTS ${VELMOR_SQLITE_SOURCE_DIR}/${file})
    message(FATAL_ERROR "VELMOR_SQLITE_SOURCE_DIR must name a folder with SQLite's amalgamation "
                        "(scripts/test-windows generates it from Debian's source); it lacks ${file}")
  endif()
endforeach()
add_library(velmor_sqlite STATIC ${VELMOR_SQLITE_SOURCE_DIR}/sqlite3.c)
target_compile_definitions(velmor_sqlite PRIVATE
  SQLITE_THREADSAFE=1 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_SHARED_CACHE SQLITE_LIKE_DOESNT_MATCH_BLOBS)
target_include_directories(velmor_sqlite SYSTEM PUBLIC ${VELMOR_SQLITE_SOURCE_DIR})
add_library(SQLite::SQLite3 ALIAS velmor_sqlite)

# --- The engine: velmor_engine.dll ------------------------------------------------------------
file(GLOB engine_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/src/*.cpp)
add_library(velmor_engine_qt SHARED ${engine_sources})
set_target_properties(velmor_engine_qt PROPERTIES OUTPUT_NAME velmor_engine PREFIX ""
                      RUNTIME_OUTPUT_DIRECTORY ${VELMOR_DIST_DIR}
                      ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/qt)
target_compile_definitions(velmor_engine_qt PRIVATE VELMOR_ENGINE_IMPLEMENTATION)
target_link_libraries(velmor_engine_qt PUBLIC velmor_engine_api
                      PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets shcore user32 velmor_warnings)

# --- The application: data/app.so ---------------------------------------------------------------
add_subdirectory(${PROJECT_SOURCE_DIR}/app ${CMAKE_BINARY_DIR}/app)

set(CMAKE_AUTOMOC OFF)

# --- The host and the components, linked against the Qt engine ----------------------------------
velmor_windows_program(velmor_windows_dist ENGINE velmor_engine_qt DIR ${VELMOR_DIST_DIR})

# --- What the program loads besides its own files ------------------------------------------------
set(qt_bin ${VELMOR_QT_WINDOWS_PREFIX}/bin)
set(qt_plugins ${VELMOR_QT_WINDOWS_PREFIX}/plugins)
set(VELMOR_WINDOWS_SHIPPED_DLLS
  ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
  ${VELMOR_MINGW_RUNTIME_DLLS})
set(VELMOR_WINDOWS_SHIPPED_PLUGINS
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll)

set(layout_stamp ${CMAKE_BINARY_DIR}/dist-layout.stamp)
set(layout_commands
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELMOR_WINDOWS_SHIPPED_DLLS} ${VELMOR_DIST_DIR})
set(plugin_sources)
foreach(plugin IN LISTS VELMOR_WINDOWS_SHIPPED_PLUGINS)
  get_filename_component(plugin_dir ${plugin} DIRECTORY)
  list(APPEND layout_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMOR_DIST_DIR}/${plugin_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/${plugin} ${VELMOR_DIST_DIR}/${plugin_dir})
  list(APPEND plugin_sources ${qt_plugins}/${plugin})
endforeach()

# The licence texts: Qt under the LGPL with where its source came from, the fonts under the OFL
# and Apache-2.0, the compiler runtime under the GCC runtime library exception, and SQLite's
# public-domain notice (written after the others: write_licenses.cmake empties the folder first).
set(licenses_dir ${VELMOR_DIST_DIR}/licenses)
file(READ ${VELMOR_SQLITE_SOURCE_DIR}/LICENSE.md sqlite_licence)
file(READ ${VELMOR_SQLITE_SOURCE_DIR}/SOURCE sqlite_source)
string(STRIP "${sqlite_source}" sqlite_source)
file(STRINGS ${VELMOR_SQLITE_SOURCE_DIR}/sqlite3.h sqlite_version_line
     REGEX "^#define SQLITE_VERSION +\"[0-9.]+\"")
if(NOT sqlite_version_line)
  message(FATAL_ERROR "${VELMOR_SQLITE_SOURCE_DIR}/sqlite3.h defines no SQLITE_VERSION")
endif()
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" sqlite_version "${sqlite_version_line}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${VELMOR_SQLITE_SOURCE_DIR}/LICENSE.md ${VELMOR_SQLITE_SOURCE_DIR}/SOURCE
  ${VELMOR_SQLITE_SOURCE_DIR}/sqlite3.h)
set(sqlite_notice ${VELMOR_GENERATED_DIR}/sqlite-NOTICE.txt)
# Written only when its text changes, so that a new configure does not lay the folder out again.
file(CONFIGURE OUTPUT ${sqlite_notice} @ONLY CONTENT
"SQLite ${sqlite_version}, compiled into data\\app.so, is in the public domain. Its authors'
notice, from LICENSE.md of its source tree:

${sqlite_licence}
Source: ${sqlite_source}
")
list(APPEND layout_commands
  COMMAND ${CMAKE_COMMAND} -E make_directory ${licenses_dir}
  COMMAND ${CMAKE_COMMAND} -DQT_PREFIX=${VELMOR_QT_WINDOWS_PREFIX} -DOUT=${licenses_dir}
          -DPACKAGING=${PROJECT_SOURCE_DIR}/packaging -DSIMDJSON_DIR=${VELMOR_SIMDJSON_SOURCE_DIR}
          -DMINGW_RUNTIME=ON -P ${PROJECT_SOURCE_DIR}/packaging/write_licenses.cmake
  COMMAND ${CMAKE_COMMAND} -E make_directory ${licenses_dir}/sqlite
  COMMAND ${CMAKE_COMMAND} -E copy ${sqlite_notice} ${licenses_dir}/sqlite/NOTICE.txt)

add_custom_command(OUTPUT ${layout_stamp}
  ${layout_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${layout_stamp}
  DEPENDS ${VELMOR_WINDOWS_SHIPPED_DLLS} ${plugin_sources}
          ${PROJECT_SOURCE_DIR}/packaging/write_licenses.cmake ${sqlite_notice}
  COMMENT "Laying out the Windows program folder"
  VERBATIM)

# The assets: the banks, images and fonts a Linux build generated (the generators are Linux
# programs), copied whenever one of them changes.
if(NOT IS_DIRECTORY "${VELMOR_WINDOWS_ASSETS_DIR}/assets")
  message(FATAL_ERROR "VELMOR_WINDOWS_ASSETS_DIR must name the generated assets folder of a Linux "
                      "build (build/default/dist/data/app_assets); build the default preset first")
endif()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${VELMOR_WINDOWS_ASSETS_DIR}/*)
set(assets_stamp ${CMAKE_BINARY_DIR}/dist-assets.stamp)
add_custom_command(OUTPUT ${assets_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELMOR_DIST_DIR}/data/${VELMOR_ASSETS_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMOR_WINDOWS_ASSETS_DIR}
          ${VELMOR_DIST_DIR}/data/${VELMOR_ASSETS_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E touch ${assets_stamp}
  DEPENDS ${asset_files}
  COMMENT "Copying the assets into the Windows program folder"
  VERBATIM)

add_custom_target(velmor_windows_layout ALL DEPENDS ${layout_stamp} ${assets_stamp})
add_custom_target(velmor_windows_program ALL)
add_dependencies(velmor_windows_program velmor_windows_layout velmor_windows_dist app velmor_engine_qt)
# What a copy of the finished folder depends on (packages, the tests' copies).
set(VELMOR_DIST_PARTS ${layout_stamp} ${assets_stamp} velmor_windows_dist app velmor_engine_qt
    velmor_windows_dist_screen_info velmor_windows_dist_window_manager)

include(${PROJECT_SOURCE_DIR}/packaging/windows/windows_packages.cmake)
