# The test programs: each is made of the test files of a folder of tests/ (and
# of its system folders), and each of its tests runs as a ctest test.

# ---- Which tests a build runs ----------------------------------------------
# Every test file of a folder runs on every build; a file that needs a system
# or a processor lies in a folder named as the platform layer's folder is
# (posix/, windows/, x86/, aarch64/, linux/x86_64/, ...), and runs where the
# build takes that folder of the layer. Which test programs a target runs is
# its test preset's choice, by label.
function(test_sources_for_this_target result)
  set(sources)
  foreach(file ${ARGN})
    get_filename_component(folder ${file} DIRECTORY)
    if(folder STREQUAL "" OR folder IN_LIST platform_folders)
      list(APPEND sources ${file})
    endif()
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ---- How they run ------------------------------------------------------------
# Natively every test of a test program is a ctest test of its own, listed by
# running the program with --gtest_list_tests after the link. Under an
# emulator, starting a test program costs more than most of its tests (QEMU
# translates its start-up anew each time, Wine starts a Windows process): each
# program runs as a few shards instead, each shard a share of its tests in one
# process (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), so that the
# same tests run with a few starts; building runs nothing of the target.
# test_properties are those of every test that runs a program of the target.
# Each of them requires the fixture test_setup: its setups run before the
# first of them (the Wine server started, the coverage counts emptied, the
# files of a release built) and its cleanups after the last (the Wine server
# stopped, the coverage checked).
set(test_properties TIMEOUT 300 FIXTURES_REQUIRED test_setup)
set(emulated_test_shards 8)

# A test program made of test files (relative to the folder that calls it),
# those this target takes; its tests carry its name without "_tests" as their
# label, which the test presets choose by (ctest -L):
#   add_test_program(<name>_tests <test file>...)
function(add_test_program name)
  test_sources_for_this_target(sources ${ARGN})
  if(NOT sources)
    return()
  endif()
  string(REGEX REPLACE "_tests$" "" label ${name})
  # Compiling the test files is most of a build: a test program's files are
  # compiled as one unit, which instantiates the templates they share once
  # (a third less compiler time than a unit per file), on the headers
  # test_support has compiled. Each file keeps its names to itself all the
  # same: it holds them in the namespace TEST_FILE, which the unit makes one
  # of its own for each file (a name no other file has), so that two files may
  # each define a helper of the same name in their anonymous namespaces. (A
  # macro would still reach the files after it: the test files define none.)
  # The unit is a library of its own, <name>_code, which holds the
  # definitions its files are compiled with: what the test program needs
  # built before it runs (the programs its tests start) holds back its link,
  # not its compiling.
  add_library(${name}_code OBJECT ${sources})
  set_target_properties(${name}_code PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0
                                                UNITY_BUILD_UNIQUE_ID TEST_FILE)
  target_precompile_headers(${name}_code REUSE_FROM test_support)
  target_link_libraries(${name}_code PUBLIC test_support GTest::gtest_main)
  add_executable(${name} $<TARGET_OBJECTS:${name}_code>)
  target_link_libraries(${name} PRIVATE ${name}_code)
  # Debian's GoogleTest reaches the C library's name lookup (its streaming
  # listener), which a static image cannot carry: a native test program links
  # dynamically. The programs it runs (the program, the fault programs) stay
  # static, as released; so does a cross build's, which runs under an
  # emulator.
  if(CMAKE_CROSSCOMPILING)
    target_link_options(${name} PRIVATE ${static_image})
  endif()
  add_dependencies(${name} student-records)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    foreach(shard RANGE 1 ${emulated_test_shards})
      math(EXPR index "${shard} - 1")
      set(shard_name ${name}.shard${shard}of${emulated_test_shards})
      add_test(NAME ${shard_name} COMMAND ${name})
      set_tests_properties(${shard_name} PROPERTIES ${test_properties} LABELS ${label}
                           ENVIRONMENT "GTEST_TOTAL_SHARDS=${emulated_test_shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120 PROPERTIES ${test_properties} LABELS ${label})
  endif()
endfunction()

# The programs a test program runs, by the name of the macro that gives it
# their path:
#   test_program_runs(<name>_tests <macro> <program target>)
function(test_program_runs test_program macro program)
  if(TARGET ${test_program})
    target_compile_definitions(${test_program}_code PRIVATE ${macro}="${test_path_root}$<TARGET_FILE:${program}>")
    add_dependencies(${test_program} ${program})
  endif()
endfunction()
