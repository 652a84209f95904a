#!/bin/sh
# check_docs_test.sh SOURCE-FOLDER
# tools/check-docs on a copy of the documents: both checks pass on them as
# they are, and each fails, naming the file and the line, once a link to a
# file that is not there, a link to a heading that is not there, or a path of
# the tree that does not exist is planted in a document.
set -eu
source=$1
. "$(dirname "$0")/../support/script_checks.sh"
check_docs() { sh "$source/tools/check-docs" "$@"; }

mkdir -p "$work/tree/doc" "$work/tree/tools"
cp "$source/README.md" "$work/tree/"
cp "$source"/doc/*.md "$work/tree/doc/"
cp "$source/tools/check-docs" "$work/tree/tools/"
check check_docs links "$work/tree"
check check_docs paths "$source" "$work/tree/doc/user-guide.md"

lines=$(wc -l < "$work/tree/doc/user-guide.md")
printf 'See [the guide](no-such-guide.md).\n' >> "$work/tree/doc/user-guide.md"
fails check_docs links "$work/tree"
check grep -qx "doc/user-guide.md:$((lines + 1)): links to no-such-guide.md, which is not there" "$work/output"

cp "$source/doc/user-guide.md" "$work/tree/doc/"
printf 'Keys: [keys](student-records.1.md#no-such-keys).\n' >> "$work/tree/doc/user-guide.md"
fails check_docs links "$work/tree"
check grep -q "^doc/user-guide.md:$((lines + 1)): links to student-records.1.md#no-such-keys, which has no heading" \
    "$work/output"

# A link written as code is an example, not a link.
cp "$source/doc/user-guide.md" "$work/tree/doc/"
printf 'Written `[x](nowhere.md)` as text.\n' >> "$work/tree/doc/user-guide.md"
check check_docs links "$work/tree"

printf 'The tests in `tests/no_such_folder/a_test.cpp`.\n' >> "$work/tree/doc/user-guide.md"
fails check_docs paths "$source" "$work/tree/doc/user-guide.md"
check grep -q "user-guide.md:$((lines + 2)): names tests/no_such_folder/a_test.cpp, which is not in the tree" \
    "$work/output"

report_checks
