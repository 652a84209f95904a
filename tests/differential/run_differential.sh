#!/usr/bin/env bash
# run_differential.sh LINUX_PROGRAM WINDOWS_PROGRAM [COUNT] [SEED]
# Runs both builds on the same generated input files (generate_inputs.sh), the
# two file names fed through a pipe, and compares standard output, the output
# file (or its absence) and the exit code. The report's code addresses differ
# between the builds: every "$" and eight hex digits becomes "$ADDRESS".
# The Windows program runs through cmake/wine-run.sh (WINEPREFIX as there).
# With SOFTWARE_PROGRAM set (the Linux build with the 80-bit arithmetic in
# software), that program is held against the Linux one as well.
# Prints every difference and a summary; exits 1 when any case differs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
count=${3:-300}
seed=${4:-2024}
wineRun=$here/../../cmake/wine-run.sh
sides=(linux windows)
if [ -n "${SOFTWARE_PROGRAM:-}" ]; then
  software=$(realpath "$SOFTWARE_PROGRAM")
  sides+=(software)
fi
export WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wine-prefix}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/inputs"
"$here/generate_inputs.sh" "$work/inputs" "$count" "$seed"

normalise() { sed 's/\$[0-9A-F]\{8\}/$ADDRESS/g' "$1"; }

# runOne PROGRAM-COMMAND... : runs in the current folder on in.txt, writes
# console.txt and code.txt.
runOne() {
  local code=0
  printf 'in.txt\nout.txt\n' | "$@" > console.txt 2> /dev/null || code=$?
  echo "$code" > code.txt
}

differences=0
declare -A codes=()
for ((i = 0; i < count; i++)); do
  for side in "${sides[@]}"; do
    rm -rf "$work/$side" && mkdir "$work/$side"
    cp "$work/inputs/case-$i.txt" "$work/$side/in.txt"
  done
  (cd "$work/linux" && runOne "$linux")
  (cd "$work/windows" && runOne "$wineRun" "$windows")
  [ -z "${software:-}" ] || (cd "$work/software" && runOne "$software")
  same=yes
  for side in "${sides[@]:1}"; do
    for part in code.txt in.txt; do
      cmp -s "$work/linux/$part" "$work/$side/$part" || { same=no; echo "case $i ($side): $part differs"; }
    done
    if ! cmp -s <(normalise "$work/linux/console.txt") <(normalise "$work/$side/console.txt"); then
      same=no; echo "case $i ($side): standard output differs"
      diff <(normalise "$work/linux/console.txt") <(normalise "$work/$side/console.txt") | head -10 || true
    fi
    if [ -e "$work/linux/out.txt" ] || [ -e "$work/$side/out.txt" ]; then
      cmp -s "$work/linux/out.txt" "$work/$side/out.txt" 2> /dev/null || { same=no; echo "case $i ($side): output file differs"; }
    fi
  done
  [ "$same" = yes ] || { differences=$((differences + 1)); cp "$work/inputs/case-$i.txt" "./differential-case-$i.txt"; }
  code=$(cat "$work/linux/code.txt")
  codes[$code]=$((${codes[$code]:-0} + 1))
done

summary="differential run (${sides[*]}): $count inputs, $differences differing; exit codes:"
for code in $(printf '%s\n' "${!codes[@]}" | sort -n); do summary+=" $code x${codes[$code]}"; done
echo "$summary"
[ "$differences" -eq 0 ]
