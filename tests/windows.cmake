# The Windows build's tests, run under Wine by ctest through the cross
# emulator. GoogleTest is built from its sources for the target.
#
# Built from the same sources as on Linux: every textio test (streams on real
# files and pipes, and the exact arithmetic above all), the runtime tests that
# do not fork, and the app tests. Windows only: the platform tests in
# platform/windows and the whole-program tests in e2e/windows. Linux only: the
# console tests on a pseudo-terminal (Wine redraws a terminal with escape
# sequences of its own), every test that forks (e2e/, the stops in a child),
# the walk over made-up frame records, the POSIX platform tests, the system
# call table (fault injection), the allocation count, the sanitizer and fuzz
# builds.

set(googletest_source /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows build (Debian: libgtest-dev)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(COPY ${CMAKE_SOURCE_DIR}/examples DESTINATION ${CMAKE_CURRENT_BINARY_DIR})

add_library(windows_test_support STATIC
  support/temp_dir.cpp support/console_text.cpp support/windows/program_path.cpp support/windows/process_run.cpp
  support/windows/test_handles.cpp)
target_include_directories(windows_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(windows_test_support PUBLIC app gtest)

function(add_windows_test_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE windows_test_support gtest_main)
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
endfunction()

file(GLOB textio_tests CONFIGURE_DEPENDS textio/*.cpp)
add_windows_test_program(textio_tests ${textio_tests})

add_windows_test_program(runtime_tests runtime/exception_decision_test.cpp runtime/processor_exception_filter_test.cpp)

add_windows_test_program(app_tests app/student_table_test.cpp)

file(GLOB windows_platform_tests CONFIGURE_DEPENDS platform/windows/*.cpp platform/${processor}/*.cpp)
add_windows_test_program(platform_tests ${windows_platform_tests})

foreach(program zero_divide null_pointer stack_overflow control_words)
  add_executable(${program}_program fault_programs/${program}_program.cpp)
  target_link_libraries(${program}_program PRIVATE runtime)
endforeach()

file(GLOB windows_e2e_tests CONFIGURE_DEPENDS e2e/windows/*.cpp)
add_windows_test_program(e2e_tests ${windows_e2e_tests})
target_compile_definitions(e2e_tests PRIVATE STUDENT_RECORDS_VERSION="${PROJECT_VERSION}")
add_dependencies(e2e_tests student-records zero_divide_program null_pointer_program stack_overflow_program
                 control_words_program)
