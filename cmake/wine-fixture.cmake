# Under Wine every Windows program needs the one server of the run and a
# booted prefix (cmake/wine-server.sh): a fixture starts them before the first
# test and ends them after the last. Every test that runs a Windows program
# requires it, through test_properties (tests/test_programs.cmake).
set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
set(wine_server env WINEPREFIX=${wine_prefix} ${CMAKE_SOURCE_DIR}/cmake/wine-server.sh)
add_test(NAME wine_server_start COMMAND ${wine_server} start)
add_test(NAME wine_server_stop COMMAND ${wine_server} stop)
set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP test_setup TIMEOUT 300)
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP test_setup TIMEOUT 300)
