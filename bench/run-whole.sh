#!/usr/bin/env bash
# Times a whole run of the program on 100 records, with standard output to a
# file, against two baselines that write the same bytes:
#   - cat, copying the program's recorded console and output file to a file;
#   - io_floor, the floor that the program's own I/O rules allow: the input
#     in 256-byte reads, the same bytes written in 256-byte pieces to the same
#     kinds of targets (a file created by name, standard output to a file).
# Prints, for each of 5 rounds, the median of each contender (with
# hyperfine; the mean without it), then the medians over the rounds and of
# the ratios.
#
#   bench/run-whole.sh [build-folder] [runs]     (defaults: build, 300)
#
# A build for another processor runs both through its emulator, named in
# STUDENT_RECORDS_RUNNER (for aarch64: STUDENT_RECORDS_RUNNER=qemu-aarch64-static
# bench/run-whole.sh build-aarch64); cat runs natively.
#
# Uses hyperfine (Debian package "hyperfine": apt-get install hyperfine) when
# it is installed, otherwise repeated runs timed by the shell.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-300}
program=$build/student-records
floor=$build/bench/io_floor
for tool in "$program" "$floor"; do
  [ -x "$tool" ] || { echo "missing $tool: build first (cmake --build $build)" >&2; exit 1; }
done

runner=${STUDENT_RECORDS_RUNNER:-}
[ -z "$runner" ] || { program="$runner $program"; floor="$runner $floor"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 100 records: a name line, then the age and the grade point average.
awk 'BEGIN {
  split("smith jones adams brown taylor wilson davies evans thomas johnson roberts walker wright robinson thompson white hughes edwards green hall", names, " ");
  seed = 12345;
  for (i = 0; i < 100; i++) {
    seed = (seed * 1103515245 + 12345) % 2147483648; name = names[seed % 20 + 1];
    seed = (seed * 1103515245 + 12345) % 2147483648; age = 17 + seed % 50;
    seed = (seed * 1103515245 + 12345) % 2147483648; gpa = seed % 401;
    printf "%s%d\r\n%d %d.%02d\r\n", name, i, age, int(gpa / 100), gpa % 100;
  }
}' > input.txt
printf 'input.txt\r\noutput.txt\r\n' > names.txt
printf 'input.txt\r\nfloor-output.txt\r\n' > floor-names.txt

# The bytes that every contender writes.
$program < names.txt > console.txt
cp output.txt recorded-output.txt
$floor console.txt recorded-output.txt < floor-names.txt > floor-console.txt
cmp -s console.txt floor-console.txt && cmp -s recorded-output.txt floor-output.txt \
  || { echo "io_floor does not write the program's bytes" >&2; exit 1; }
echo "bytes: console $(wc -c < console.txt), output file $(wc -c < output.txt), input $(wc -c < input.txt)"

run_program="$program < names.txt > program-console.txt"
run_cat="cat console.txt recorded-output.txt > cat-out.txt"
run_floor="$floor console.txt recorded-output.txt < floor-names.txt > floor-console.txt"

mean_seconds() {  # command: mean wall time of $runs runs, after 20 warm-up runs
  local command=$1 i start end
  for i in $(seq 20); do sh -c "$command"; done
  start=$(date +%s%N)
  for i in $(seq "$runs"); do sh -c "$command"; done
  end=$(date +%s%N)
  # the same number of empty shells, so that only the command is counted
  local emptyStart emptyEnd
  emptyStart=$(date +%s%N)
  for i in $(seq "$runs"); do sh -c ":"; done
  emptyEnd=$(date +%s%N)
  awk -v a="$start" -v b="$end" -v c="$emptyStart" -v d="$emptyEnd" -v n="$runs" \
    'BEGIN { printf "%.6f", ((b - a) - (d - c)) / n / 1e9 }'
}

# The runs go in rounds, each timing all three one after the other, so that a
# stretch of load from elsewhere on a shared machine falls on all three alike.
# Each round gives the median of its runs (a few runs delayed by others move
# the mean more than the median); the figures printed are the medians over
# the rounds, and so are the ratios.
rounds=5
per_round=$(( (runs + rounds - 1) / rounds ))
: > rounds.txt
for round in $(seq "$rounds"); do
  if command -v hyperfine > /dev/null; then
    hyperfine --warmup 10 --runs "$per_round" --export-csv times.csv \
      -n program "$run_program" -n cat "$run_cat" -n io_floor "$run_floor" > hyperfine.txt 2> hyperfine-warnings.txt
    program_s=$(awk -F, '$1 == "program" { print $4 }' times.csv)
    cat_s=$(awk -F, '$1 == "cat" { print $4 }' times.csv)
    floor_s=$(awk -F, '$1 == "io_floor" { print $4 }' times.csv)
  else
    program_s=$(mean_seconds "$run_program")
    cat_s=$(mean_seconds "$run_cat")
    floor_s=$(mean_seconds "$run_floor")
  fi
  echo "$program_s $cat_s $floor_s" >> rounds.txt
  awk -v r="$round" -v p="$program_s" -v c="$cat_s" -v f="$floor_s" \
    'BEGIN { printf "round %d: program %.3f ms, io_floor %.3f ms, cat %.3f ms, program / io_floor %.3f\n", r, p * 1e3, f * 1e3, c * 1e3, p / f }'
done
command -v hyperfine > /dev/null || echo "(hyperfine not found: means of runs timed by the shell)"

median_of() {  # column of rounds.txt, or an expression of $1, $2, $3
  awk "{ print $1 }" rounds.txt | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

awk -v p="$(median_of '$1')" -v c="$(median_of '$2')" -v f="$(median_of '$3')" \
    -v pf="$(median_of '$1 / $3')" -v pc="$(median_of '$1 / $2')" -v fc="$(median_of '$3 / $2')" 'BEGIN {
  printf "median of %d rounds: program %.3f ms, io_floor %.3f ms, cat %.3f ms\n", '"$rounds"', p * 1e3, f * 1e3, c * 1e3;
  printf "ratio program / io_floor = %.3f\n", pf;
  printf "ratio program / cat      = %.3f\n", pc;
  printf "ratio io_floor / cat     = %.3f\n", fc;
}'
