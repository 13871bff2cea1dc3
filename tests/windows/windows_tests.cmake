# Tests of the Windows build, run under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
# scripts/test-windows prepares the virtual display and the Wine prefixes they need (WINEPREFIX at
# 144 dpi, VELMOR_WINEPREFIX_120 at 120 dpi) and runs them.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

set(windows_tests_dir ${PROJECT_SOURCE_DIR}/tests/windows)

# The host's manifest, so that the test programs are per-monitor DPI aware like the host.
add_library(velmor_test_manifest OBJECT ${windows_tests_dir}/support/test_manifest.rc)
target_include_directories(velmor_test_manifest PRIVATE ${PROJECT_SOURCE_DIR}/host/resources)

add_library(velmor_windows_test_support STATIC ${windows_tests_dir}/support/test_support.cpp)
target_include_directories(velmor_windows_test_support PUBLIC ${windows_tests_dir}/support
                           PRIVATE ${PROJECT_SOURCE_DIR}/host)
target_link_libraries(velmor_windows_test_support PUBLIC GTest::gtest PRIVATE shcore velmor_warnings)

function(velmor_add_windows_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:velmor_test_manifest>)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmor_windows_test_support GTest::gtest_main
                        velmor_warnings)
  # Discovered when the tests run, where Wine's prefix and display are prepared.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES RESOURCE_LOCK velmor_windows_session)
endfunction()

# In-process tests of the host window, the host window with the engine, the console and command
# line, the theme, the start-up sequence, and the components on a real window.
velmor_add_windows_test(velmor_host_tests
  SOURCES
    ${windows_tests_dir}/console_and_args_test.cpp
    ${windows_tests_dir}/host_window_test.cpp
    ${windows_tests_dir}/run_host_test.cpp
    ${windows_tests_dir}/screen_info_test.cpp
    ${windows_tests_dir}/system_theme_test.cpp
    ${windows_tests_dir}/win32_window_test.cpp
    ${windows_tests_dir}/window_manager_test.cpp
  LIBS velmor_host_core velmor_engine_standin comctl32)

# The built program, started as its own process.
velmor_add_windows_test(velmor_program_tests
  SOURCES
    ${windows_tests_dir}/program_test.cpp
    ${windows_tests_dir}/resources_test.cpp
  LIBS velmor_components_api version)
add_dependencies(velmor_program_tests velmor_windows)

# Opening at the other tested display DPI: the same test in the 120-dpi prefix.
add_test(NAME Win32WindowOpen.ScalesByMonitorDpiAt120
  COMMAND sh -c "test -n \"$VELMOR_WINEPREFIX_120\" || { echo 'VELMOR_WINEPREFIX_120 is not set' >&2; exit 1; }; WINEPREFIX=\"$VELMOR_WINEPREFIX_120\" VELMOR_EXPECT_DPI=120 exec \"$0\" \"$1\" --gtest_filter=Win32WindowOpen.*"
          ${windows_tests_dir}/wine_run.sh $<TARGET_FILE:velmor_host_tests>)
set_tests_properties(Win32WindowOpen.ScalesByMonitorDpiAt120 PROPERTIES RESOURCE_LOCK velmor_windows_session)

# The program's standard output reaches the shell that started it.
add_test(NAME Program.OutputReachesStartingShell
  COMMAND sh ${windows_tests_dir}/output_reaches_shell.sh $<TARGET_FILE:velmor_windows>
          ${CMAKE_CURRENT_BINARY_DIR}/output_reaches_shell)
set_tests_properties(Program.OutputReachesStartingShell PROPERTIES RESOURCE_LOCK velmor_windows_session)
