#!/bin/sh
# check_finds_test.sh LIST REPORT-FOLDER COVERAGE-COMMAND...
# tools/coverage (the command, without --unreached and --report) on a copy of
# the list with its first entry's outcome turned round and an entry that
# matches nothing: it must fail, naming the outcome now neither taken nor
# listed, the listed outcome a test took, and the entry that matches nothing.
set -eu
list=$1
report=$2
shift 2
. "$(dirname "$0")/../support/script_checks.sh"

first=$(sed -n 2p "$list")
condition=$(printf '%s\n' "$first" | cut -f3)
outcome=$(printf '%s\n' "$first" | cut -f4)
turned=$([ "$outcome" = true ] && echo false || echo true)
{
    sed 2d "$list"
    printf '%s\n' "$first" | awk -F '\t' -v OFS='\t' -v turned="$turned" '{ $4 = turned; print }'
    printf 'app/command_line.cpp\tanswer\tno such condition\ttrue\tmatches nothing\n'
} > "$work/list.tsv"

fails "$@" --unreached "$work/list.tsv" --report "$report"
check grep -qF -- "\`$condition\` never $outcome" "$work/output"
check grep -qF -- "\`$condition\`: listed as never $turned, but a test took $turned" "$work/output"
check grep -qF -- "\`no such condition\`: matches no branch" "$work/output"
[ "$failures" -eq 0 ] || cat "$work/output"
report_checks
