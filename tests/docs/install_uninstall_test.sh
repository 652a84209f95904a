#!/bin/sh
# install_uninstall_test.sh SOURCE-FOLDER BUILD-FOLDER E2E-TESTS
# What a user may do with a build folder, on a build folder of the test's own:
# install it into a prefix as `make install` does (its `cmake --install`),
# run the tests that install (the install tests of E2E-TESTS, on the same
# build folder), then `make uninstall`: every file installed is gone, and so
# are the program's own folders; the prefix holds nothing of the program, and
# a second `make uninstall` says that nothing was installed. (The rest of the
# suite installs nothing.)
set -eu
source=$1
build=$2
e2e=$3
. "$(dirname "$0")/../support/script_checks.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" > "$work/install"
check test -x "$prefix/bin/student-records"
check test -f "$prefix/share/doc/student-records/doc/user-guide.md"

check env STUDENT_RECORDS_INSTALL_FROM="$build" "$e2e" --gtest_filter='Install.*' --gtest_brief=1

make -s -C "$source" uninstall BUILD="$build"
left=$(find "$prefix" ! -type d)
check test -z "$left"
echo "$left"
program_folders=$(find "$prefix" -name '*student-records*')
check test -z "$program_folders"
echo "$program_folders"

fails make -s -C "$source" uninstall BUILD="$build"
check grep -q "nothing was installed from $build" "$work/output"
report_checks
