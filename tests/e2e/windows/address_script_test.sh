#!/bin/sh
# address_script_test.sh SCRIPT PROGRAM RUNNER...
# The address script copied into the Windows program's folder, as a user with
# binutils would use it there: without -e it takes student-records.exe beside
# it, names the failing read at its source line, and names every caller line
# of the report, the outermost frame (the return into the start-up) included.
set -eu
script=$1
program=$2
shift 2
. "$(dirname "$0")/../../support/script_checks.sh"

cp "$program" "$script" "$work/"
printf 'smith\r\n20 3,5\r\n' > "$work/in.txt"
code=0
(cd "$work" && printf 'in.txt\nout.txt\n' | "$@" student-records.exe > "$work/console") || code=$?
check test "$code" -eq 106

code=0
sh "$work/student-records-addresses" < "$work/console" > "$work/named" 2> "$work/errors" || code=$?
cat "$work/named" "$work/errors"
check test "$code" -eq 0
check grep -q '^Runtime error 106 at \$' "$work/named"
check grep -q 'record_loop\.h:[0-9]' "$work/named"
# The report's last line is the outermost frame: its return into the start-up.
check sh -c "tail -n 2 '$work/named' | grep -q 'enterWithNullFrame at .*enter_driver\.S:[0-9]'"
check sh -c "! grep -q '??' '$work/named'"

report_checks
