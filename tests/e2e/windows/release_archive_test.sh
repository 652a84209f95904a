#!/bin/sh
# release_archive_test.sh ARCHIVE SOURCE-FOLDER RUNNER...
# The release archive as a Windows user gets it: unpacked in an empty folder,
# it holds exactly the program, its map, the README with the user's documents
# in doc/, the licence and the example files, those with the bytes of the
# source tree (the README aside: no test reads it), which link only to files
# the archive holds; the example runs from its own folder there (RUNNER...
# runs the .exe), byte for byte; and every file the usage points to lies
# beside the program.
set -eu
archive=$1
source=$2
shift 2
. "$(dirname "$0")/../../support/script_checks.sh"

check test "$(head -c 4 "$archive" | od -An -c | tr -d ' ')" = 'PK003004'
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$archive")
folder=$work/unpacked/$(basename "$archive" .zip)
(cd "$work/unpacked" && find . -type f | LC_ALL=C sort) > "$work/listing"
name=./$(basename "$archive" .zip)
printf '%s\n' "$name/LICENSE" "$name/README.md" "$name/doc/names-that-differ.md" "$name/doc/run-time-errors.md" \
    "$name/doc/student-records.1.md" "$name/doc/user-guide.md" "$name/examples/students.console" \
    "$name/examples/students.out" "$name/examples/students.txt" "$name/student-records.exe" \
    "$name/student-records.map" > "$work/wanted"
check cmp "$work/listing" "$work/wanted"
for file in doc/student-records.1.md doc/user-guide.md doc/run-time-errors.md doc/names-that-differ.md LICENSE \
    examples/students.txt examples/students.out examples/students.console; do
    check cmp "$folder/$file" "$source/$file"
done
# Its documents link only to files it holds.
check sh "$source/tools/check-docs" links "$folder"

# The example as the README runs it, from the examples folder, with
# the two names through a pipe; the expected files are put aside first, as
# the run writes students.out again.
cp "$folder/examples/students.out" "$work/expected.out"
cp "$folder/examples/students.console" "$work/expected.console"
code=0
(cd "$folder/examples" && printf 'students.txt\nstudents.out\n' | "$@" ../student-records.exe > "$work/console") || code=$?
check test "$code" -eq 0
check cmp "$work/console" "$work/expected.console"
check cmp "$folder/examples/students.out" "$work/expected.out"

(cd "$folder" && "$@" student-records.exe '/?' < /dev/null > "$work/usage") || check false
# The usage names a file in doc/ with Windows' separator.
for file in doc/run-time-errors.md doc/user-guide.md student-records.map; do
    check grep -qF "$(echo "$file" | tr / '\\')" "$work/usage"
    check test -f "$folder/$file"
done
# The map names the program's functions at their addresses.
check grep -q '0x0000000000[0-9a-f]* *runProgram()' "$folder/student-records.map"

report_checks
