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
# line, the theme, the start-up sequence, the components on a real window, and what the
# components' headers for the application bring in.
velmor_add_windows_test(velmor_host_tests
  SOURCES
    ${windows_tests_dir}/component_headers_test.cpp
    ${windows_tests_dir}/console_and_args_test.cpp
    ${windows_tests_dir}/host_window_test.cpp
    ${windows_tests_dir}/run_host_test.cpp
    ${windows_tests_dir}/screen_info_test.cpp
    ${windows_tests_dir}/system_theme_test.cpp
    ${windows_tests_dir}/win32_window_test.cpp
    ${windows_tests_dir}/window_manager_test.cpp
  LIBS velmor_host_core velmor_screen_info_win32 velmor_window_manager_win32 velmor_engine_standin
       comctl32)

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

# SQLite as the application links it (SQLite::SQLite3, compiled with the real program's build).
if(TARGET SQLite::SQLite3)
  velmor_add_windows_test(velmor_sqlite_tests
    SOURCES ${windows_tests_dir}/sqlite_test.cpp
    LIBS SQLite::SQLite3)
endif()

# --- The real program (with Qt for Windows) ------------------------------------------------------
if(TARGET velmor_engine_qt)
  # The test programs sit in real-tests/ beside a copy of the program folder, so that the real
  # host code started in the test finds the engine, Qt and data\ as the program does.
  set(real_tests_dir ${CMAKE_BINARY_DIR}/real-tests)
  set(real_program_dir ${windows_tests_dir}/real_program)
  set(real_tests_stamp ${CMAKE_BINARY_DIR}/real-tests.stamp)
  add_custom_command(OUTPUT ${real_tests_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMOR_DIST_DIR} ${real_tests_dir}
    # A program folder whose application file is not a DLL.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/damaged-dist
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMOR_DIST_DIR} ${CMAKE_BINARY_DIR}/damaged-dist
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/damaged-dist/data/${VELMOR_ASSETS_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E copy ${real_program_dir}/not_a_library.txt
            ${CMAKE_BINARY_DIR}/damaged-dist/data/app.so
    COMMAND ${CMAKE_COMMAND} -E touch ${real_tests_stamp}
    DEPENDS ${VELMOR_DIST_PARTS} ${real_program_dir}/not_a_library.txt
    COMMENT "Copying the program folder beside the real program's tests")
  add_custom_target(velmor_real_tests_layout ALL DEPENDS ${real_tests_stamp})

  function(velmor_add_real_program_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:velmor_test_manifest>)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} velmor_windows_test_support
                          GTest::gtest_main velmor_warnings)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${real_tests_dir})
    add_dependencies(${name} velmor_real_tests_layout)
  endfunction()

  # In process: the host's window with the real engine and application.
  velmor_add_real_program_test(velmor_real_program_tests
    SOURCES ${real_program_dir}/real_program_test.cpp ${real_program_dir}/study_memory_test.cpp
            ${real_program_dir}/real_program_session.cpp
    LIBS velmor_host_core velmor_windows_dist_screen_info velmor_windows_dist_window_manager
         velmor_engine_qt Qt6::Widgets)
  target_compile_definitions(velmor_real_program_tests PRIVATE
    VELMOR_ARTIFACTS_DIR="Z:${CMAKE_BINARY_DIR}/artifacts")
  # One test a process (each starts and ends Qt), one at a time in the shared Wine session.
  function(velmor_add_real_program_tests suite)
    foreach(test IN LISTS ARGN)
      add_test(NAME ${suite}.${test}
               COMMAND ${windows_tests_dir}/wine_run.sh $<TARGET_FILE:velmor_real_program_tests>
                       --gtest_filter=${suite}.${test})
      set_tests_properties(${suite}.${test} PROPERTIES RESOURCE_LOCK velmor_windows_session)
    endforeach()
  endfunction()
  # In order: the restart needs the saved result.
  velmor_add_real_program_tests(RealProgram OpensScaledAndShowsTheMenuPageAsItsFirstFrame
                                MockExaminationByMouseAndKeyboardIsSavedAndShown
                                TheSavedResultIsShownAfterARestart)
  set_tests_properties(RealProgram.MockExaminationByMouseAndKeyboardIsSavedAndShown
                       PROPERTIES FIXTURES_SETUP velmor_saved_result)
  set_tests_properties(RealProgram.TheSavedResultIsShownAfterARestart
                       PROPERTIES FIXTURES_REQUIRED velmor_saved_result)
  # The study memory, one test a process as above: the restart needs the saved attempts. The
  # examination above also saves an attempt, so these run after it and start from no records.
  velmor_add_real_program_tests(StudyMemory PracticeMarksWrongAnswersAndMockAttemptsAreKept
                                SavedAttemptsAreOnTheHistoryAfterARestart)
  set_tests_properties(StudyMemory.PracticeMarksWrongAnswersAndMockAttemptsAreKept PROPERTIES
                       FIXTURES_SETUP velmor_study_records
                       DEPENDS RealProgram.TheSavedResultIsShownAfterARestart)
  set_tests_properties(StudyMemory.SavedAttemptsAreOnTheHistoryAfterARestart
                       PROPERTIES FIXTURES_REQUIRED velmor_study_records)

  # The floor of start-up for the performance report (scripts/measure): a minimal window built
  # with the same Qt for Windows, beside the same Qt DLLs.
  add_executable(velmor_minimal_window_windows WIN32 ${PROJECT_SOURCE_DIR}/bench/startup/minimal_window.cpp)
  target_link_libraries(velmor_minimal_window_windows PRIVATE Qt6::Widgets velmor_warnings)
  set_target_properties(velmor_minimal_window_windows PROPERTIES OUTPUT_NAME minimal_window
                        RUNTIME_OUTPUT_DIRECTORY ${real_tests_dir})

  # The laid-out program folder, started as its own process.
  velmor_add_real_program_test(velmor_program_folder_tests
    SOURCES ${real_program_dir}/program_folder_test.cpp ${real_program_dir}/installer_test.cpp
    LIBS psapi shell32 ole32 advapi32)
  add_dependencies(velmor_program_folder_tests velmor_windows_packages)
  gtest_discover_tests(velmor_program_folder_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES RESOURCE_LOCK velmor_windows_session)
endif()
