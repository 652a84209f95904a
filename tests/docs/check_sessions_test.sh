#!/bin/sh
# check_sessions_test.sh SOURCE-FOLDER BUILD-FOLDER PYTHON
# tools/check-sessions on a copy of the manual page: it passes on the page as
# written; it fails, naming the page's line, once one word of an example's
# output is changed in the page; the README's session fails once one byte of
# the program's output is changed (the program run through a filter that adds
# a blank to the listing heading); and an example that shows a fixed address
# fails, as only the pattern matches every build.
set -eu
source=$1
build=$2
python=$3
. "$(dirname "$0")/../support/script_checks.sh"
page=$work/student-records.1.md
sessions() { "$python" "$source/tools/check-sessions" --path "$@" --files "$source/examples" "$page"; }

cp "$source/doc/student-records.1.md" "$page"
check sessions "$build"

line=$(grep -n '^END OF PROGRAM$' "$page" | head -n 1 | cut -d: -f1)
check test -n "$line"
sed "${line}s/END OF PROGRAM/END OF PROGRAMME/" "$source/doc/student-records.1.md" > "$page"
fails sessions "$build"
check grep -q "^$work/student-records.1.md:$((line - 1)): \\$ printf 'students.txt" "$work/output"
check grep -qx '    |END OF PROGRAMME' "$work/output"

# The program's console output with one byte more, a blank after the
# listing's heading, fails the README's session, which shows it.
mkdir "$work/changed"
cp "$build/student-records-addresses" "$work/changed/"
printf '#!/bin/sh\n"%s" "$@" | sed "s/of array: /of array:  /"\n' "$build/student-records" > "$work/changed/student-records"
chmod +x "$work/changed/student-records"
check "$python" "$source/tools/check-sessions" --path "$build" --files "$source/examples" "$source/README.md"
fails "$python" "$source/tools/check-sessions" --path "$work/changed" --files "$source/examples" "$source/README.md"
check grep -q "README.md:[0-9]*: \$ printf 'in.txt" "$work/output"
check grep -qx '    |Current contents of array:  ' "$work/output"
cp "$source/doc/student-records.1.md" "$page"

# A fixed address where the document should say <address>.
address=$(grep -n '^Runtime error 2 at \$<address>$' "$page" | cut -d: -f1)
check test -n "$address"
sed "${address}s/<address>/00401000/" "$source/doc/student-records.1.md" > "$page"
fails sessions "$build"
check grep -q "tail -n 4 console.txt" "$work/output"

report_checks
