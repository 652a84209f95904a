#!/usr/bin/env bash
# generate_inputs.sh FOLDER COUNT [SEED]
# Writes COUNT input files case-N.txt into FOLDER, the same files for the same
# seed: records in every line-end kind, bad fields, GPAs beyond the double
# range and below it, ages beyond 16 bits, long names and bytes above 127,
# Ctrl-Z, empty and blank files, 100 and 101 records, ages in every number
# base, GPAs of hundreds of digits and exponents of thousands.
set -euo pipefail
folder=$1
count=$2
RANDOM=${3:-2024}

names=(smith Jones adams O\'Brien van-der-berg zed Zed a "" "Mc Donald" "\tTabbed" "Ünal" "éclair" "Smith")
gpas=(3.5 3.25 2.8 0 4 4.0 0.005 0.015 2.675 1e2 1E-2 -1.5 .5 5. 123456789.987 1e308 1.7976931348623157e308
      1e-400 4.9e-324 -0 0.0000001 99999999999999999999 3.14159265358979)
badGpas=(abc 1.2.3 1e 1e+ -- . +1.5 1,5 0x10 1e400 -1e400 1e309 2e308)
ages=(20 19 22 0 -1 +7 32767 -32768 007 99)
badAges=(abc 1.5 2e3 70000 -40000 99999999999 "" x1)
baseAges=('$1F' '$7FFF' '$8000' '-$10' 'x1a' 'X7fff' '0x20' '0X8000' '&17' '&77777' '%101' '%1111111111111111'
          '$' '0x' '&8' '%2' '$FFFFFFFF' '$100000000' '-%1')

lineEnd() {
  case $1 in
    0) printf '\r\n' ;;
    1) printf '\n' ;;
    2) printf '\r' ;;
    *) case $((RANDOM % 3)) in 0) printf '\r\n' ;; 1) printf '\n' ;; *) printf '\r' ;; esac ;;
  esac
}

# Every draw happens in this shell, never in a command substitution: a
# subshell draws from a sequence of its own, and the files would differ from
# run to run.
pick() { local -n list=$1; picked=${list[RANDOM % ${#list[@]}]}; }
age() { pick ages; printf '%s' "$picked"; }
gpa() { pick gpas; printf '%s' "$picked"; }

record() {  # line-end kind, then the rest of the second line
  pick names; printf '%b' "$picked"; lineEnd "$1"
  printf '%s' "$2"; lineEnd "$1"
}

# A record with an age and a GPA drawn from the lists.
drawnRecord() {
  local text
  pick ages; text=$picked
  pick gpas; text+=" $picked"
  record "$1" "$text"
}

digitRun() { local n=$1; while [ "$n" -gt 0 ]; do printf '%d' $((RANDOM % 10)); n=$((n - 1)); done; }

# A GPA of many digits around the point, with an exponent that may bring it
# back into the double range or far beyond it.
longGpa() {
  digitRun $((1 + RANDOM % 40)); printf '.'; digitRun $((RANDOM % 300))
  case $((RANDOM % 3)) in
    0) ;;
    1) printf 'e-%d' $((RANDOM % 5000)) ;;
    *) printf 'E%d' $((RANDOM % 400)) ;;
  esac
}

longName() { local n=$1 text=""; while [ ${#text} -lt "$n" ]; do text+="Abcdefghij"; done; printf '%s' "${text:0:n}"; }

for ((i = 0; i < count; i++)); do
  file="$folder/case-$i.txt"
  ends=$((RANDOM % 4))
  records=$((1 + RANDOM % 6))
  {
    case $((i % 14)) in
      0|1|2) for ((r = 0; r < records; r++)); do drawnRecord "$ends"; done ;;
      3) for ((r = 0; r < records; r++)); do drawnRecord "$ends"; done
         pick badAges; record "$ends" "$picked 1.0" ;;
      4) for ((r = 0; r < records; r++)); do drawnRecord "$ends"; done
         pick badGpas; record "$ends" "21 $picked"
         record "$ends" "22 2.0" ;;
      5) for ((r = 0; r < records; r++)); do
           longName $((RANDOM % 300)); lineEnd "$ends"; age; printf ' '; gpa; lineEnd "$ends"
         done ;;
      6) for ((r = 0; r < records; r++)); do drawnRecord "$ends"; done
         printf 'cut\r\n20 3.\x1a5\r\nafter\r\n1 1\r\n' ;;
      7) for ((r = 0; r < records; r++)); do drawnRecord "$ends"; done
         printf '\x1a' ;;
      8) for ((r = 0; r < 100 + (i / 14) % 2; r++)); do pick gpas; record 0 "$((r % 90)) $picked"; done ;;
      9) case $((RANDOM % 4)) in
           0) ;;
           1) printf '\r\n\r\n  \t ' ;;
           2) printf 'lonely name' ;;
           *) printf 'name\r\n20' ;;
         esac ;;
      10) for ((r = 0; r < records; r++)); do
            printf 'n%d' "$r"; lineEnd "$ends"
            printf '  '; age; printf '\t\t'; gpa; printf '   trailing words\x01'; lineEnd "$ends"
          done ;;
      11) for ((r = 0; r < records; r++)); do
            pick names; printf '%b' "$picked"; lineEnd "$ends"; lineEnd "$ends"
            age; lineEnd "$ends"; gpa; lineEnd "$ends"
          done ;;
      12) for ((r = 0; r < records; r++)); do pick baseAges; record "$ends" "$picked 2.5"; done ;;
      13) for ((r = 0; r < records; r++)); do
            pick names; printf '%b' "$picked"; lineEnd "$ends"; age; printf ' '; longGpa; lineEnd "$ends"
          done ;;
    esac
  } > "$file"
done
