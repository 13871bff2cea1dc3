# The Windows build (mingw-w64 cross build).
#
# Always: the host velmor_windows.exe and the Win32 native sides of the window-control components
# as DLLs, linked against a stand-in engine, with the host's own tests (bin/, run under Wine).
#
# With Qt for Windows (VELMOR_QT_WINDOWS_PREFIX, made by scripts/qt-windows): the real program in
# dist/, laid out as it ships: the host and the component DLLs linked against the Qt engine
# (velmor_engine.dll), the application as data/app.so, the assets, exactly the Qt DLLs and plugins
# the program loads, the compiler's runtime DLLs and the licence texts; its tests, and the zip
# and installer packages (packaging/windows).
enable_language(RC)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

set(VELMOR_QT_WINDOWS_PREFIX "" CACHE PATH
    "Qt for Windows install prefix (scripts/qt-windows); empty: only the host with the stand-in engine")
set(VELMOR_SIMDJSON_SOURCE_DIR "" CACHE PATH
    "simdjson source tree (Debian's source package) compiled into the application for Windows")
set(VELMOR_SQLITE_SOURCE_DIR "" CACHE PATH
    "SQLite amalgamation (scripts/test-windows makes it from Debian's source) compiled into the application for Windows")
set(VELMOR_WINDOWS_ASSETS_DIR "" CACHE PATH
    "The generated assets folder of a Linux build (build/default/dist/data/app_assets)")

# The compiler's runtime DLLs, which every program and DLL of this build imports.
set(VELMOR_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The mingw-w64 runtime DLL ${dll} was not found (compiler said '${found}')")
  endif()
  list(APPEND VELMOR_MINGW_RUNTIME_DLLS ${found})
endforeach()
file(COPY ${VELMOR_MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_BINARY_DIR}/bin)

add_subdirectory(${PROJECT_SOURCE_DIR}/common ${CMAKE_BINARY_DIR}/common)

add_library(velmor_engine_api INTERFACE)
target_include_directories(velmor_engine_api INTERFACE ${PROJECT_SOURCE_DIR}/engine/include)
target_link_libraries(velmor_engine_api INTERFACE velmor_common)

# The components' interfaces for the application (no engine API, no platform header), and their
# registration functions for the native sides and the host (components/CMakeLists.txt).
add_library(velmor_components_api INTERFACE)
target_include_directories(velmor_components_api INTERFACE
  ${PROJECT_SOURCE_DIR}/components/window_manager/include
  ${PROJECT_SOURCE_DIR}/components/screen_info/include)
add_library(velmor_components_registration INTERFACE)
target_link_libraries(velmor_components_registration INTERFACE velmor_components_api
                      velmor_engine_api)

# --- The stand-in engine ------------------------------------------------------------------------
# The engine's C API in plain Win32 (tests/windows/standin_engine), named velmor_engine.dll like
# the real one; the host's own tests run against it.
set(standin_dir ${PROJECT_SOURCE_DIR}/tests/windows/standin_engine)
add_library(velmor_engine_standin SHARED
  ${standin_dir}/standin_engine.cpp
  ${standin_dir}/standin_view.cpp
  ${standin_dir}/call_log.cpp)
set_target_properties(velmor_engine_standin PROPERTIES OUTPUT_NAME velmor_engine PREFIX "")
target_compile_definitions(velmor_engine_standin PRIVATE VELMOR_ENGINE_IMPLEMENTATION)
target_include_directories(velmor_engine_standin PUBLIC ${standin_dir})
target_link_libraries(velmor_engine_standin PUBLIC velmor_engine_api
                      PRIVATE velmor_warnings shcore user32 gdi32)

# --- Win32 native sides of the components, compiled once ----------------------------------------
set(screen_info_dir ${PROJECT_SOURCE_DIR}/components/screen_info/win32)
set(window_manager_dir ${PROJECT_SOURCE_DIR}/components/window_manager/win32)

add_library(velmor_win32_displays STATIC ${screen_info_dir}/win32_displays.cpp)
target_include_directories(velmor_win32_displays PUBLIC ${screen_info_dir})
target_link_libraries(velmor_win32_displays PUBLIC velmor_components_api shcore user32
                      PRIVATE velmor_warnings)

add_library(velmor_screen_info_objects OBJECT ${screen_info_dir}/screen_info_plugin.cpp)
target_compile_definitions(velmor_screen_info_objects PRIVATE VELMOR_SCREEN_INFO_IMPLEMENTATION)
target_link_libraries(velmor_screen_info_objects PRIVATE velmor_components_registration
                      velmor_win32_displays velmor_warnings)

add_library(velmor_window_manager_objects OBJECT
  ${window_manager_dir}/deferred_calls.cpp
  ${window_manager_dir}/frame_style.cpp
  ${window_manager_dir}/win32_window_manager.cpp
  ${window_manager_dir}/window_manager_plugin.cpp)
target_compile_definitions(velmor_window_manager_objects PRIVATE VELMOR_WINDOW_MANAGER_IMPLEMENTATION)
target_link_libraries(velmor_window_manager_objects PRIVATE velmor_components_registration
                      velmor_win32_displays velmor_warnings)

# --- The host, compiled once ----------------------------------------------------------------------
# The host's code calls the engine's C API and the components' registration functions; which
# engine and which component DLLs it is linked with is decided where a program is put together.
set(host_dir ${PROJECT_SOURCE_DIR}/host)
add_library(velmor_host_core STATIC
  ${host_dir}/console_and_args.cpp
  ${host_dir}/engine_project.cpp
  ${host_dir}/host_window.cpp
  ${host_dir}/plugin_registration.cpp
  ${host_dir}/single_instance.cpp
  ${host_dir}/startup.cpp
  ${host_dir}/system_theme.cpp
  ${host_dir}/view_controller.cpp
  ${host_dir}/win32_window.cpp
  ${host_dir}/window_class_registry.cpp)
target_include_directories(velmor_host_core PUBLIC ${host_dir})
target_link_libraries(velmor_host_core
  PUBLIC velmor_components_registration dwmapi shcore ole32 shell32 advapi32 user32 gdi32
  PRIVATE velmor_warnings)

# The icon, drawn by our own tool at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELMOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VELMOR_ICON ${VELMOR_GENERATED_DIR}/velmor.ico)
add_custom_command(OUTPUT ${VELMOR_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMOR_GENERATED_DIR}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/iconmaker/iconmaker.py ${VELMOR_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/iconmaker/iconmaker.py
  COMMENT "Drawing the program icon"
  VERBATIM)

set(host_rc ${host_dir}/resources/velmor_windows.rc)
set_source_files_properties(${host_rc} PROPERTIES OBJECT_DEPENDS
  "${VELMOR_ICON};${host_dir}/resources/velmor_windows.manifest;${host_dir}/resources/resource_ids.h")

# Resources on their own: the compiler's warning options mean nothing to the resource compiler.
add_library(velmor_windows_resources OBJECT ${host_rc})
target_include_directories(velmor_windows_resources PRIVATE ${host_dir}/resources ${VELMOR_GENERATED_DIR})
add_custom_target(velmor_icon DEPENDS ${VELMOR_ICON})
add_dependencies(velmor_windows_resources velmor_icon)

# Puts a program together in `DIR` from the parts above: velmor_screen_info.dll,
# velmor_window_manager.dll and velmor_windows.exe, linked against the engine target `ENGINE`.
# Targets: <PREFIX>_screen_info, <PREFIX>_window_manager, <PREFIX> (the executable).
function(velmor_windows_program prefix)
  cmake_parse_arguments(ARG "" "ENGINE;DIR" "" ${ARGN})
  add_library(${prefix}_screen_info SHARED $<TARGET_OBJECTS:velmor_screen_info_objects>)
  target_link_libraries(${prefix}_screen_info PUBLIC velmor_components_registration
                        PRIVATE velmor_win32_displays ${ARG_ENGINE})
  add_library(${prefix}_window_manager SHARED $<TARGET_OBJECTS:velmor_window_manager_objects>)
  target_link_libraries(${prefix}_window_manager PUBLIC velmor_components_registration
                        PRIVATE velmor_win32_displays ${ARG_ENGINE} comctl32 dwmapi user32 gdi32)
  # Import libraries of the same names for each program: kept apart.
  foreach(component screen_info window_manager)
    set_target_properties(${prefix}_${component} PROPERTIES OUTPUT_NAME velmor_${component} PREFIX ""
                          RUNTIME_OUTPUT_DIRECTORY ${ARG_DIR}
                          ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/${prefix})
  endforeach()

  add_executable(${prefix} WIN32 ${host_dir}/entry.cpp $<TARGET_OBJECTS:velmor_windows_resources>)
  target_link_libraries(${prefix} PRIVATE velmor_host_core ${prefix}_screen_info
                        ${prefix}_window_manager ${ARG_ENGINE} velmor_warnings)
  target_link_options(${prefix} PRIVATE -municode)
  set_target_properties(${prefix} PROPERTIES OUTPUT_NAME velmor_windows RUNTIME_OUTPUT_DIRECTORY ${ARG_DIR})
endfunction()

# The host with the stand-in engine, for the host's own tests.
velmor_windows_program(velmor_windows ENGINE velmor_engine_standin DIR ${CMAKE_BINARY_DIR}/bin)
add_library(velmor_screen_info_win32 ALIAS velmor_windows_screen_info)
add_library(velmor_window_manager_win32 ALIAS velmor_windows_window_manager)

if(VELMOR_QT_WINDOWS_PREFIX)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsProgram.cmake)
endif()

if(VELMOR_BUILD_TESTS)
  enable_testing()
  include(${PROJECT_SOURCE_DIR}/tests/windows/windows_tests.cmake)
endif()
