#!/bin/sh
# build_without_tests.sh SOURCE-FOLDER BUILD-FOLDER
# The program on a machine without GoogleTest and Google Benchmark (CMake is
# told not to find them), configured as `make run` configures it: the
# configure leaves the tests out with a one-line note naming the package, the
# program and its manual page build, the program runs, and `ctest` (what
# `make test` runs) fails, saying which package the tests need.
set -eu
source=$1
build=$2
. "$(dirname "$0")/../support/script_checks.sh"
rm -rf "$build"
generator=
if command -v ninja > /dev/null; then generator="-G Ninja"; fi
cmake -S "$source" -B "$build" $generator -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON > "$work/configure" 2>&1 ||
    { cat "$work/configure"; exit 1; }
check grep -qx -- '-- GoogleTest not found (Debian: libgtest-dev libgmock-dev): the tests are left out' "$work/configure"
cmake --build "$build" --target student-records manual-page
check "$build/student-records" --version
fails ctest --test-dir "$build" --output-on-failure  # as the test presets run it
check grep -q 'The tests need GoogleTest: apt-get install libgtest-dev libgmock-dev' "$work/output"
report_checks
