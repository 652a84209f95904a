# The tests of the i386 build share one guest where they run in one
# (cmake/i386-guest/guest.sh; where this machine runs 32-bit x86 code, start
# and stop do nothing): a fixture boots one of the run's own before the first
# test (one that ran before may hold files of an earlier build) and powers
# it off after the last. Every test that runs a program of the target
# requires it, through test_properties (tests/test_programs.cmake).
set(i386_guest ${CMAKE_SOURCE_DIR}/cmake/i386-guest/guest.sh)
add_test(NAME i386_guest_start COMMAND ${i386_guest} restart ${i386_guest_folder})
add_test(NAME i386_guest_stop COMMAND ${i386_guest} stop ${i386_guest_folder})
set_tests_properties(i386_guest_start PROPERTIES FIXTURES_SETUP i386_guest TIMEOUT 300)
set_tests_properties(i386_guest_stop PROPERTIES FIXTURES_CLEANUP i386_guest TIMEOUT 300)
# A test program's shard starts hundreds of programs, each some 0.1 s in the
# guest: the guest's tests get longer than the 300 s of every other build.
list(APPEND test_properties FIXTURES_REQUIRED i386_guest TIMEOUT 1500)
