# The checks of a test script (sh), sourced by it: a scratch folder $work, removed
# at the end; check COMMAND... counts a failure when the command fails, fails
# COMMAND... when it passes (its output kept in $work/output);
# report_checks ends the script with the count, failing when it is not 0.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { if ! "$@"; then echo "FAILED: $*"; failures=$((failures + 1)); fi; }
fails() { if "$@" > "$work/output" 2>&1; then echo "FAILED (passed): $*"; failures=$((failures + 1)); fi; }
report_checks() {
  echo "$failures failed checks"
  [ "$failures" -eq 0 ]
}
