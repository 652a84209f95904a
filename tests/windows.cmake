# The Windows build's tests, run under Wine by ctest through the cross
# emulator. GoogleTest is built from its sources for the target.
#
# Built from the same sources as on Linux: every textio test (streams on real
# files and pipes, and the exact arithmetic above all), the runtime tests that
# do not fork, and the app tests. Windows only: the platform tests in
# platform/windows and the whole-program tests in e2e/windows. Both, with the
# injector of each platform's system call table: the fault injection test.
# Linux only: the console tests on a pseudo-terminal (Wine redraws a terminal
# with escape sequences of its own), every other test that forks (e2e/, the
# stops in a child), the walk over made-up frame records, the POSIX platform
# tests, the allocation count, the sanitizer and fuzz builds.

set(googletest_source /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows build (Debian: libgtest-dev)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(COPY ${CMAKE_SOURCE_DIR}/examples DESTINATION ${CMAKE_CURRENT_BINARY_DIR})

add_library(windows_test_support STATIC
  support/temp_dir.cpp support/console_text.cpp support/windows/program_path.cpp support/windows/process_run.cpp
  support/windows/test_handles.cpp support/text_difference.cpp)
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

file(GLOB software_extended_tests CONFIGURE_DEPENDS platform/software_extended/*.cpp)
add_windows_test_program(software_extended_tests ${software_extended_tests})

file(GLOB windows_platform_tests CONFIGURE_DEPENDS platform/windows/*.cpp platform/${processor}/*.cpp)
add_windows_test_program(platform_tests ${windows_platform_tests})

foreach(program zero_divide null_pointer stack_overflow control_words)
  add_executable(${program}_program fault_programs/${program}_program.cpp)
  target_link_libraries(${program}_program PRIVATE runtime)
endforeach()
add_executable(software_extended_fault_program fault_programs/extended_fault_program.cpp)
add_executable(x87_extended_fault_program fault_programs/extended_fault_program.cpp)
target_compile_definitions(x87_extended_fault_program PRIVATE X87_FLAVOUR)
foreach(program software_extended_fault_program x87_extended_fault_program)
  target_link_libraries(${program} PRIVATE runtime)
endforeach()

# The program with the counting fault injector in its system call table, set
# from the environment; e2e_tests runs it (e2e/fault_injection_test.cpp, the
# same test source as on Linux).
add_executable(fault_injected_program fault_injection/fault_injected_main.cpp
  fault_injection/counting_injector_windows.cpp fault_injection/fault_plan.cpp)
target_link_libraries(fault_injected_program PRIVATE app)
target_include_directories(fault_injected_program PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

file(GLOB windows_e2e_tests CONFIGURE_DEPENDS e2e/windows/*.cpp)
add_windows_test_program(e2e_tests ${windows_e2e_tests} e2e/fault_injection_test.cpp)
target_compile_definitions(e2e_tests PRIVATE STUDENT_RECORDS_VERSION="${PROJECT_VERSION}")
add_dependencies(e2e_tests student-records zero_divide_program null_pointer_program stack_overflow_program
                 control_words_program software_extended_fault_program x87_extended_fault_program
                 fault_injected_program)

# The files a Windows user gets, checked from the Linux side by shell scripts
# that run the .exe through the cross emulator: the address script copied
# beside the .exe, and the release archive unpacked in an empty folder.
add_test(NAME WindowsRelease.AddressScriptBesideTheProgram
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows/address_script_test.sh
                 ${CMAKE_SOURCE_DIR}/tools/student-records-addresses $<TARGET_FILE:student-records>
                 ${CMAKE_CROSSCOMPILING_EMULATOR})
add_test(NAME WindowsRelease.ArchiveRunsTheExampleWhereItIsUnpacked
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/windows/release_archive_test.sh
                 ${windows_archive} ${CMAKE_SOURCE_DIR} ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(WindowsRelease.AddressScriptBesideTheProgram WindowsRelease.ArchiveRunsTheExampleWhereItIsUnpacked
                     PROPERTIES TIMEOUT 300)
