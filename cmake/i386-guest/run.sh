#!/bin/bash
# Runs a 32-bit x86 program for the tests (ctest's cross emulator of the
# i386 build, the differential run):
#   cmake/i386-guest/run.sh FOLDER [-L PREFIX] [-0 NAME] PROGRAM [ARGUMENT...]
#   cmake/i386-guest/run.sh FOLDER --way     says which way programs run here
# FOLDER is the build's i386-guest/ (cmake/i386-guest/guest.sh). NAME is the
# program's argv[0] (its path where none is given); -L is QEMU's option,
# taken and unused (a program of the tests is static, or finds its loader).
#
# The way is decided by a probe, the static i386 program FOLDER/i386-guest
# --probe: where this machine's kernel runs it, the program runs here
# directly, as it is. Where it does not, the program runs in the guest
# (guest.sh), booted on the first run and shared by every run after: the
# request carries its arguments, its environment, its working folder and
# its standard input (read whole first), and the runner gives back its
# standard output and error and its exit status, or ends by its signal.
# STUDENT_RECORDS_I386_RUN=guest takes the guest on a machine that could run
# them directly, so that the guest's way is tested there too. In the guest
# itself the init lays its own image over this file, which runs every
# program directly without a shell (cmake/i386-guest/guest.cpp); were this
# script run there, the kernel's command line would send it the same way.
set -uo pipefail
folder=$1
shift
here=$(dirname "$0")

# way: "native" or "guest".
decide_way() {
    local line=
    [ -r /proc/cmdline ] && read -r line < /proc/cmdline
    if [[ " $line " == *" student_records_i386_guest=1 "* ]]; then
        way=native
    elif [ "${STUDENT_RECORDS_I386_RUN:-}" = guest ]; then
        way=guest
    elif [ ! -x "$folder/i386-guest" ]; then
        echo "run.sh: $folder/i386-guest, the probe, is not built" >&2
        exit 125
    elif "$folder/i386-guest" --probe 2> /dev/null; then
        way=native
    else
        way=guest
    fi
}
decide_way

if [ "${1:-}" = --way ]; then
    echo "$way"
    exit
fi
[ "${1:-}" = -L ] && shift 2
name=
if [ "${1:-}" = -0 ]; then
    name=$2
    shift 2
fi
program=$1
shift
[ -n "$name" ] || name=$program

if [ "$way" = native ]; then
    exec -a "$name" "$program" "$@"
fi

# ---- In the guest -------------------------------------------------------------
requests=$folder/requests
guest_started() {
    [ -f "$requests/ready" ] && [ -f "$folder/qemu.pid" ] && kill -0 "$(< "$folder/qemu.pid")" 2> /dev/null
}
start_guest() {
    if ! "$here/guest.sh" start "$folder" 2> "$folder/start.$$.log"; then
        cat "$folder/start.$$.log" >&2
        rm -f "$folder/start.$$.log"
        exit 125
    fi
    rm -f "$folder/start.$$.log"
}
guest_started || start_guest

id=$$-$RANDOM
request=$requests/.$id
mkdir "$request" || exit 125
printf '%s\0' "$name" "$program" "$@" > "$request/argv"
pwd -P | tr -d '\n' > "$request/cwd"
env -0 > "$request/env"
if [ -e /proc/$$/fd/0 ]; then cat > "$request/stdin"; else touch "$request/stdin-closed"; fi
[ -e /proc/$$/fd/1 ] || touch "$request/out-closed"
[ -e /proc/$$/fd/2 ] || touch "$request/err-closed"
if [ -e /proc/$$/fd/1 ] && [ "$(readlink /proc/$$/fd/1)" = "$(readlink /proc/$$/fd/2)" ]; then
    touch "$request/joined"
fi
mv "$request" "$requests/$id" || exit 125
taken=$requests/$id.run
# The guest's port, written without waiting for a reader.
wake() { echo "$id" 1<> "$folder/wake"; }
wake

# A runner that is ended (ctest's time-out) ends its program too.
trap 'touch "$taken/kill" 2> /dev/null && wake; exit 125' TERM INT HUP
exec {pause}<> <(:)
checks=0
until [ -f "$taken/status" ]; do
    read -r -t 0.005 -u "$pause"
    checks=$((checks + 1))
    [ $((checks % 200)) -eq 0 ] || continue
    guest_started && continue
    if [ -d "$requests/$id" ]; then
        # The guest powered off (idle) before it took the request.
        start_guest
        wake
    elif [ ! -f "$taken/status" ] && ! kill -0 "$(< "$folder/qemu.pid")" 2> /dev/null; then
        echo "run.sh: the guest stopped while it ran $program (its console: $folder/console.log)" >&2
        exit 125
    fi
done
trap - TERM INT HUP

[ -f "$taken/out-closed" ] || cat "$taken/out"
[ -f "$taken/err-closed" ] || [ -f "$taken/joined" ] || cat "$taken/err" >&2
read -r how number < "$taken/status"
rm -rf "$taken"
if [ "$how" = signal ]; then
    # Ended as the program ended, by its signal (no core file of the runner).
    ulimit -c 0
    trap - "$number"
    kill -s "$number" $$
fi
exit "$number"
