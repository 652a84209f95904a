#!/bin/sh
# make_docs_test.sh SOURCE-FOLDER
# tools/make-docs on a copy of the tables: --check passes on the documents as
# made, fails naming the document when a table has changed without it, and
# passes again once the documents are made anew, which then hold the change;
# the manual page's list takes a new number under its exit code.
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { if ! "$@"; then echo "FAILED: $*"; failures=$((failures + 1)); fi; }
fails() { if "$@" > "$work/output" 2>&1; then echo "FAILED (passed): $*"; failures=$((failures + 1)); fi; }

mkdir -p "$work/tree/tools" "$work/tree/doc/data"
cp "$source/tools/make-docs" "$work/tree/tools/"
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

# In the manual page: the exit code as the tag, the number in the text, code
# in bold, a minus sign.
make_docs --man-exit-status > "$work/list"
check grep -q '^\.B 44$' "$work/list"
check grep -qF 'Error 300, some new failure: its \fBcause\fP; at \-1 and 2.' "$work/list"

# A changed exit code in the table of names that differ.
sed 's/^IN\.TXT\tout\.txt\t2\t0\t/IN.TXT\tout.txt\t2\t5\t/' "$source/doc/data/names-that-differ.tsv" \
    > "$work/tree/doc/data/names-that-differ.tsv"
check test "$(grep -c "$(printf '\t2\t5\t')" "$work/tree/doc/data/names-that-differ.tsv")" -eq 1
fails make_docs --check
check grep -q '^doc/names-that-differ.md is not what' "$work/output"
make_docs
check make_docs --check

echo "$failures failed checks"
[ "$failures" -eq 0 ]
