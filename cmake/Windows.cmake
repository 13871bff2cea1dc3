# The Windows build (mingw-w64 cross build): the host velmor_windows.exe, the Win32 native sides
# of the window-control components as DLLs, and, with tests, the stand-in engine DLL and the test
# programs that run under Wine.
#
# Output: bin/ holds every program and DLL, so each finds the DLLs it imports next to it.
enable_language(RC)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# The Qt engine DLL's import library; empty: the host links the stand-in engine built here.
set(VELMOR_ENGINE_IMPORT_LIBRARY "" CACHE FILEPATH
    "Import library of the Qt engine DLL for Windows (libvelmor_engine.dll.a)")

add_subdirectory(${PROJECT_SOURCE_DIR}/common ${CMAKE_BINARY_DIR}/common)

add_library(velmor_engine_api INTERFACE)
target_include_directories(velmor_engine_api INTERFACE ${PROJECT_SOURCE_DIR}/engine/include)
target_link_libraries(velmor_engine_api INTERFACE velmor_common)

add_library(velmor_components_api INTERFACE)
target_include_directories(velmor_components_api INTERFACE
  ${PROJECT_SOURCE_DIR}/components/window_manager/include
  ${PROJECT_SOURCE_DIR}/components/screen_info/include)
target_link_libraries(velmor_components_api INTERFACE velmor_engine_api)

# --- The engine the host and the components link against --------------------------------------
# The stand-in engine: the engine's C API in plain Win32 (tests/windows/standin_engine), named
# velmor_engine.dll like the real one, so a laid-out program takes the Qt engine DLL in its place.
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

if(VELMOR_ENGINE_IMPORT_LIBRARY)
  add_library(velmor_engine_windows UNKNOWN IMPORTED)
  set_target_properties(velmor_engine_windows PROPERTIES IMPORTED_LOCATION ${VELMOR_ENGINE_IMPORT_LIBRARY})
  target_link_libraries(velmor_engine_windows INTERFACE velmor_engine_api)
else()
  add_library(velmor_engine_windows ALIAS velmor_engine_standin)
endif()

# --- Win32 native sides of the components -------------------------------------------------------
set(screen_info_dir ${PROJECT_SOURCE_DIR}/components/screen_info/win32)
set(window_manager_dir ${PROJECT_SOURCE_DIR}/components/window_manager/win32)

add_library(velmor_win32_displays STATIC ${screen_info_dir}/win32_displays.cpp)
target_include_directories(velmor_win32_displays PUBLIC ${screen_info_dir})
target_link_libraries(velmor_win32_displays PUBLIC velmor_components_api shcore user32
                      PRIVATE velmor_warnings)

add_library(velmor_screen_info_win32 SHARED ${screen_info_dir}/screen_info_plugin.cpp)
set_target_properties(velmor_screen_info_win32 PROPERTIES OUTPUT_NAME velmor_screen_info PREFIX "")
target_compile_definitions(velmor_screen_info_win32 PRIVATE VELMOR_SCREEN_INFO_IMPLEMENTATION)
target_link_libraries(velmor_screen_info_win32 PUBLIC velmor_components_api
                      PRIVATE velmor_win32_displays velmor_engine_windows velmor_warnings)

add_library(velmor_window_manager_win32 SHARED
  ${window_manager_dir}/deferred_calls.cpp
  ${window_manager_dir}/frame_style.cpp
  ${window_manager_dir}/win32_window_manager.cpp
  ${window_manager_dir}/window_manager_plugin.cpp)
set_target_properties(velmor_window_manager_win32 PROPERTIES OUTPUT_NAME velmor_window_manager PREFIX "")
target_compile_definitions(velmor_window_manager_win32 PRIVATE VELMOR_WINDOW_MANAGER_IMPLEMENTATION)
target_link_libraries(velmor_window_manager_win32 PUBLIC velmor_components_api
                      PRIVATE velmor_win32_displays velmor_engine_windows velmor_warnings
                              comctl32 dwmapi user32 gdi32)

# --- The host ------------------------------------------------------------------------------------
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
  PUBLIC velmor_components_api velmor_engine_windows velmor_screen_info_win32
         velmor_window_manager_win32
         dwmapi shcore ole32 shell32 advapi32 user32 gdi32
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

add_executable(velmor_windows WIN32 ${host_dir}/entry.cpp $<TARGET_OBJECTS:velmor_windows_resources>)
target_link_libraries(velmor_windows PRIVATE velmor_host_core velmor_warnings)
target_link_options(velmor_windows PRIVATE -municode)

if(VELMOR_BUILD_TESTS)
  enable_testing()
  include(${PROJECT_SOURCE_DIR}/tests/windows/windows_tests.cmake)
endif()
