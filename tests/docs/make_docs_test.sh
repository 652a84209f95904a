#!/bin/sh
# make_docs_test.sh SOURCE-FOLDER
# tools/make-docs on a copy of the tables: --check passes on the documents as
# made, fails naming the document when a table has changed without it, and
# passes again once the documents are made anew, which then hold the change;
# the manual page's list takes a new number under its exit code, and the rest
# of the manual page stays as it was written.
set -eu
source=$1
. "$(dirname "$0")/../support/script_checks.sh"

mkdir -p "$work/tree/tools" "$work/tree/doc/data"
cp "$source/tools/make-docs" "$work/tree/tools/"
cp "$source/doc/student-records.1.md" "$work/tree/doc/"
cp "$source/doc/data/run-time-errors.tsv" "$source/doc/data/names-that-differ.tsv" "$work/tree/doc/data/"
make_docs() { sh "$work/tree/tools/make-docs" "$@"; }

make_docs
check make_docs --check

# A new error number: the Markdown table is stale until made anew.
printf '300\tsome new failure\tits `cause`; at -1 and 2\n' >> "$work/tree/doc/data/run-time-errors.tsv"
fails make_docs --check
check grep -q '^doc/run-time-errors.md is not what' "$work/output"
check grep -q '^+| 300 | 44 | some new failure | its `cause`; at -1 and 2 |$' "$work/output"
make_docs
check make_docs --check
check grep -q '^| 300 | 44 | some new failure |' "$work/tree/doc/run-time-errors.md"

# In the manual page: the exit code as the term, the number in the text, the
# code as code; the text around the list unchanged.
check grep -q '^\*\*44\*\*$' "$work/tree/doc/student-records.1.md"
check grep -qF ':   Error 300, some new failure: its `cause`; at -1 and 2.' "$work/tree/doc/student-records.1.md"
grep -v -e '^\*\*44\*\*$' -e '^:   Error 300, ' -e '^$' "$work/tree/doc/student-records.1.md" > "$work/without-the-new-row"
grep -v '^$' "$source/doc/student-records.1.md" > "$work/as-written"
check cmp "$work/without-the-new-row" "$work/as-written"

# A changed exit code in the table of names that differ.
sed 's/^IN\.TXT\tout\.txt\t2\t0\t/IN.TXT\tout.txt\t2\t5\t/' "$source/doc/data/names-that-differ.tsv" \
    > "$work/tree/doc/data/names-that-differ.tsv"
check test "$(grep -c "$(printf '\t2\t5\t')" "$work/tree/doc/data/names-that-differ.tsv")" -eq 1
fails make_docs --check
check grep -q '^doc/names-that-differ.md is not what' "$work/output"
make_docs
check make_docs --check

report_checks
