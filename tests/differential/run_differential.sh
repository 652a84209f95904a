#!/usr/bin/env bash
# run_differential.sh [-n COUNT] [-s SEED] PROGRAM PROGRAM...
# Runs every program on the same cases and compares each with the first. A
# case is an input file, the two names typed at the prompts and a folder that
# holds the input file as in.txt and, as sub/in.txt, once more:
# - COUNT generated input files (generate_inputs.sh, SEED), typed as in.txt
#   and out.txt;
# - the example input, typed under varied names (the list below).
# Compared: the exit code, standard output (every "$" and eight hex digits of
# a report becomes "$ADDRESS": code addresses differ between builds) and every
# file and folder the case's folder holds afterwards, with its bytes.
#
# Programs of one system must agree on every case. Between systems, a case
# may differ only where the table of names that differ
# (doc/data/names-that-differ.tsv) lists its two names, and each program must
# then end with the exit code that the table gives its system; a listed case
# that does not differ fails as well, so the table and the programs stay in
# step.
#
# A program's system is Windows for a .exe, which runs through
# cmake/wine-run.sh (WINEPREFIX as there, by default the prefix beside the
# program), and Linux for any other, which runs as it is, or under the
# emulator its build names (QEMU user mode for another processor than this
# machine's). Each prefix keeps
# one Wine server for the whole run (cmake/wine-server.sh).
# Prints every difference and a summary; exits 1 when any case fails. The
# input of a failing generated case is kept as differential-case-N.txt in the
# current folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
count=300
seed=2024
while getopts n:s: option; do
  case $option in
    n) count=$OPTARG ;;
    s) seed=$OPTARG ;;
    *) echo "usage: $0 [-n COUNT] [-s SEED] PROGRAM PROGRAM..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 2 ] || { echo "usage: $0 [-n COUNT] [-s SEED] PROGRAM PROGRAM..." >&2; exit 2; }
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

# ---- The programs' systems and how each is run ------------------------------
# A run costs a few milliseconds of the programs and many more of the forks
# around them: what is known of a program is worked out once, here.
systemOf() {
  case $1 in
    *.exe) echo Windows ;;
    *) echo Linux ;;
  esac
}

winePrefixOf() { echo "${WINEPREFIX:-$(dirname "$1")/wine-prefix}"; }

# Program INDEX runs as the words of commands[INDEX], one a line: a Windows
# program through cmake/wine-run.sh in its prefix; a Linux program built for
# another processor than this machine's under the emulator its build names in
# emulator.txt beside it, one word a line (empty for a program of this
# machine).
systems=()
commands=()
winePrefixes=()  # each once
for p in "${!programs[@]}"; do
  program=${programs[p]}
  systems[p]=$(systemOf "$program")
  words=()
  if [ "${systems[p]}" = Windows ]; then
    prefix=$(winePrefixOf "$program")
    [[ " ${winePrefixes[*]} " == *" $prefix "* ]] || winePrefixes+=("$prefix")
    words=(env "WINEPREFIX=$prefix" "$source/cmake/wine-run.sh")
  elif [ -f "$(dirname "$program")/emulator.txt" ]; then
    mapfile -t words < "$(dirname "$program")/emulator.txt"
  fi
  commands[p]=$(printf '%s\n' "${words[@]}" "$program")
done

wineServers() {
  for prefix in "${winePrefixes[@]}"; do WINEPREFIX=$prefix "$source/cmake/wine-server.sh" "$1"; done
}

# ---- The varied names -------------------------------------------------------
# Each: the input name, then the output name. Both separators, . and .., a
# trailing dot or blank, case variants of the open input, characters Windows
# refuses, a quoted name, device names, a folder, a missing folder.
typedInputs=()
typedOutputs=()
typed() { typedInputs+=("$1"); typedOutputs+=("$2"); }
typed 'sub/in.txt' 'out.txt'
typed 'sub\in.txt' 'out.txt'
typed 'in.txt' 'sub/out.txt'
typed 'in.txt' 'sub\out.txt'
typed './in.txt' '.\out.txt'
typed 'sub/../in.txt' 'sub\..\out.txt'
typed 'sub\\in.txt' 'out.txt'
typed 'sub//in.txt' 'out.txt'
typed 'nodir/../in.txt' 'out.txt'
typed 'in.txt' 'nodir\..\out.txt'
typed 'nodir/in.txt' 'out.txt'
typed 'in.txt' 'nodir\out.txt'
typed 'in.txt/' 'out.txt'
typed 'in.txt\x' 'out.txt'
typed 'in.txt' 'out.txt\'
typed '.' 'out.txt'
typed '..' 'out.txt'
typed 'sub' 'out.txt'
typed 'in.txt' '.'
typed 'in.txt' 'sub'
typed 'in.txt.' 'out.txt'
typed 'in.txt ' 'out.txt'
typed 'in.txt' 'out.txt.'
typed 'in.txt' 'out.txt '
typed 'in.txt' 'in.txt'
typed 'in.txt' 'IN.TXT'
typed 'in.txt' 'In.txt'
typed 'in.txt' 'sub\..\IN.txt'
typed 'IN.TXT' 'out.txt'
typed 'in.txt' 'in.txt.'
typed 'in*.txt' 'out.txt'
typed 'in?txt' 'out.txt'
typed 'in.txt' 'out*.txt'
typed 'in.txt' 'out?.txt'
typed 'in.txt' 'out<.txt'
typed 'in.txt' 'out>.txt'
typed 'in.txt' 'out|.txt'
typed 'in.txt' 'out:.txt'
typed 'in.txt' 'out".txt'
typed '"in.txt"' 'out.txt'
typed 'in.txt' '"out.txt"'
typed 'in.txt' 'NUL'
typed 'in.txt' 'nul.txt'
typed 'in.txt' $'\xc3\xa9t\xc3\xa9.txt'

# ---- The table of names that differ between the systems ---------------------
# doc/data/names-that-differ.tsv, tab-separated: a line naming the columns
# ("input name", "output name", then one column per system, then what
# differs), then one row per case, every byte of a name as typed.
table=doc/data/names-that-differ.tsv
declare -A listed=()  # "input<TAB>output<TAB>system" -> exit code
declare -A listedCases=()
readTable() {
  local line cells=() header=() i key
  {
    IFS= read -r line || true
    IFS=$'\t' read -r -a header <<< "$line"
    while IFS= read -r line; do
      IFS=$'\t' read -r -a cells <<< "$line"
      [ "${#cells[@]}" -eq "${#header[@]}" ] || { echo "$table: not ${#header[@]} columns: $line" >&2; exit 2; }
      key="${cells[0]}"$'\t'"${cells[1]}"
      listedCases[$key]=1
      for i in "${!header[@]}"; do
        case ${header[i]} in
          Linux | Windows) listed[$key$'\t'${header[i]}]=${cells[i]} ;;
        esac
      done
    done
  } < "$source/$table"
  [ "${#listedCases[@]}" -gt 0 ] || { echo "$table: no names that differ" >&2; exit 2; }
}
readTable

# ---- Running and comparing ---------------------------------------------------
work=$(mktemp -d)
trap 'rm -rf "$work"; wineServers stop' EXIT
wineServers start
mkdir -p "$work/inputs"
"$here/generate_inputs.sh" "$work/inputs" "$count" "$seed"

normalise() { sed 's/\$[0-9A-F]\{8\}/$ADDRESS/g' "$1"; }

# runCase INDEX: runs program INDEX on the case laid out in $work/case with
# the answers $answers on a pipe, and writes what it gave to $work/result-INDEX
# (every folder left, then every file with the MD5 sum of its bytes, sorted
# by name) and its exit code to $work/code-INDEX.
runCase() {
  local folder=$work/case-$1 code=0 words
  mapfile -t words <<< "${commands[$1]}"
  rm -rf "$folder"
  cp -R "$work/case" "$folder"
  (cd "$folder" && exec "${words[@]}" <<< "$answers" > "$work/console-$1" 2> /dev/null) || code=$?
  {
    echo "exit code $code"
    echo "--- standard output"
    normalise "$work/console-$1"
    echo "--- files"
    (cd "$folder" && {
      find . -mindepth 1 -type d -printf 'folder  %p/\n'
      find . -mindepth 1 ! -type d -exec md5sum -- {} +
    } | LC_ALL=C sort -k 2)
  } > "$work/result-$1"
  echo "$code" > "$work/code-$1"
}

# runCases INPUT-FILE INPUT-NAME OUTPUT-NAME: every program on the case, side
# by side (each in a folder of its own, a copy of the case's folder: the
# input file as in.txt and sub/in.txt).
runCases() {
  local p pid pids=()
  rm -rf "$work/case"
  mkdir -p "$work/case/sub"
  cp "$1" "$work/case/in.txt"
  cp "$1" "$work/case/sub/in.txt"
  answers=$2$'\n'$3
  for p in "${!programs[@]}"; do
    runCase "$p" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  for p in "${!programs[@]}"; do read -r "exitCodes[p]" < "$work/code-$p"; done
}

failures=0
listedSeen=0
declare -A codes=()  # exit code of the first program -> how many generated inputs
exitCodes=()  # program index -> its exit code on the case run last
declare -A typedSeen=()

fail() { failures=$((failures + 1)); echo "$1"; }

# compareCase DESCRIPTION INPUT-NAME OUTPUT-NAME: compares every program's
# result with the first one's; returns 1 when the case failed.
compareCase() {
  local key="$2"$'\t'"$3" failed=no p system reference=${systems[0]}
  for p in "${!programs[@]}"; do
    system=${systems[p]}
    if [ -n "${listedCases[$key]:-}" ] && [ "${exitCodes[p]}" != "${listed[$key$'\t'$system]:-}" ]; then
      fail "$1: ${programs[p]} ended with ${exitCodes[p]}, $table lists ${listed[$key$'\t'$system]:-nothing} for $system"
      failed=yes
    fi
    [ "$p" -gt 0 ] || continue
    if cmp -s "$work/result-0" "$work/result-$p"; then
      if [ -n "${listedCases[$key]:-}" ] && [ "$system" != "$reference" ]; then
        fail "$1: listed in $table as differing, but ${programs[p]} gives the same as ${programs[0]}"
        failed=yes
      fi
    elif [ -n "${listedCases[$key]:-}" ] && [ "$system" != "$reference" ]; then
      echo "$1: differs as $table lists it ($reference ${listed[$key$'\t'$reference]}, $system ${listed[$key$'\t'$system]})"
      diff "$work/result-0" "$work/result-$p" | grep '^[<>]' | head -6 | sed 's/^/    /' || true
      listedSeen=$((listedSeen + 1))
    else
      fail "$1: ${programs[p]} differs from ${programs[0]}"
      diff "$work/result-0" "$work/result-$p" | head -12 || true
      failed=yes
    fi
  done
  [ "$failed" = no ]
}

for ((i = 0; i < count; i++)); do
  runCases "$work/inputs/case-$i.txt" in.txt out.txt
  compareCase "case $i" in.txt out.txt || cp "$work/inputs/case-$i.txt" "./differential-case-$i.txt"
  code=${exitCodes[0]}
  codes[$code]=$((${codes[$code]:-0} + 1))
done

printf 'smith\r\n20 3.5\r\nJones\r\n19 3.25\r\nadams\r\n22 2.8\r\n' > "$work/example.txt"
for i in "${!typedInputs[@]}"; do
  input=${typedInputs[i]}
  output=${typedOutputs[i]}
  typedSeen["$input"$'\t'"$output"]=1
  runCases "$work/example.txt" "$input" "$output"
  compareCase "names [$input] [$output]" "$input" "$output" || true
done
for key in "${!listedCases[@]}"; do
  [ -n "${typedSeen[$key]:-}" ] || fail "$table lists names that the run does not type: [${key%%$'\t'*}] [${key#*$'\t'}]"
done

summary="differential run: ${#programs[@]} programs, $count generated inputs, ${#typedInputs[@]} typed name pairs;"
summary+=" $listedSeen differences listed in $table seen, $failures failures; exit codes of the generated inputs:"
for code in $(printf '%s\n' "${!codes[@]}" | sort -n); do summary+=" $code x${codes[$code]}"; done
echo "$summary"
[ "$failures" -eq 0 ]
