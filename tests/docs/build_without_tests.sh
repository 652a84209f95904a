#!/bin/sh
# build_without_tests.sh SOURCE-FOLDER BUILD-FOLDER
# The program as the README builds it without the tests: configured with
# -DBUILD_TESTING=OFF where GoogleTest and Google Benchmark are missing (CMake
# is told not to find them), it configures and builds, and the program runs.
set -eu
source=$1
build=$2
rm -rf "$build"
generator=
if command -v ninja > /dev/null; then generator="-G Ninja"; fi
cmake -S "$source" -B "$build" $generator -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build" --target student-records
"$build/student-records" --version
