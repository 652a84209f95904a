#!/bin/bash
# Runs a long check through the runner (cmake/i386-guest/run.sh) with its
# count of cases as the way allows:
#   cmake/i386-guest/scaled-count.sh FOLDER DIVISOR PROGRAM ARGUMENT...
# The first ARGUMENT that is a number is the count: where the programs run
# directly it stays as it is; in the guest, whose software emulation runs
# x87 arithmetic about ten times slower (1.2 million cases took 1.4 s there,
# 60 million 6.7 s on x86-64 natively), it is divided by DIVISOR, so that the
# check takes about as long there as the full count does natively. The way
# and the count it ran with go to standard error before the check's output.
set -eu
folder=$1 divisor=$2
shift 2
here=$(dirname "$0")
way=$("$here/run.sh" "$folder" --way)
arguments=()
scaled=no
for argument in "$@"; do
    if [ "$scaled" = no ] && [[ $argument =~ ^[0-9]+$ ]] && [ "$way" = guest ]; then
        argument=$((argument / divisor))
        scaled=yes
    fi
    arguments+=("$argument")
done
echo "scaled-count.sh: 32-bit programs run $way here: ${arguments[*]:1}" >&2
exec "$here/run.sh" "$folder" "${arguments[@]}"
