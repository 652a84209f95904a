#!/bin/sh
# Runs a Windows program under Wine:  cmake/wine-run.sh program.exe [arguments]
# WINEPREFIX names the Wine prefix (default: build-windows/wine-prefix of the
# current folder); WINE the Wine loader (default /usr/lib/wine/wine64) and
# WINESERVER its server. Wine's own messages are off.
#
# The server is kept up for a minute after its last program: a server that
# shuts down while the next program connects fails that program. A new server
# is started, and Wine's system processes booted, under a lock (test programs
# start side by side) and with their output away from the caller's: those
# processes outlive the program and would hold the caller's pipes open (the
# server, started under the lock, must not hold the lock either: -o). The
# first boot creates the prefix.
: "${WINEPREFIX:=$PWD/build-windows/wine-prefix}"
: "${WINE:=/usr/lib/wine/wine64}"
: "${WINESERVER:=/usr/lib/wine/wineserver}"
export WINEPREFIX WINESERVER
export WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
startServer() {
    flock -o "$WINEPREFIX.lock" sh -c '
        if "$WINESERVER" -p60; then
            if [ -f "$WINEPREFIX/system.reg" ]; then "$0" wineboot; else "$0" wineboot --init; fi
        fi' "$WINE" > /dev/null 2>&1 < /dev/null
}

# A Wine client whose server goes away as it connects ends before the program
# has run, at once and silently: with 131 when the server stops it (about one
# run in twenty when the server is stopped at that moment), and in a whole
# test run once with another code after 0.01 seconds. A program of this
# project always writes something before it ends with a failure (a test
# program its banner, the records program its first prompt), so when standard
# output is not a terminal the program's output passes through a copy that
# tells whether it wrote anything, and a run that ends with a non-zero code
# having written nothing is started again, twice at most, with a line on
# standard error. On a terminal the program keeps it, and only 131 counts.
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

runOnce() {
    if [ -t 1 ]; then
        "$WINE" "$@"
        code=$?
        echo "$code" > "$work/code"
        if [ "$code" -ne 131 ]; then echo ran > "$work/output"; fi
    else
        { "$WINE" "$@"; echo $? > "$work/code"; } | tee "$work/output"
    fi
}

tries=0
while :; do
    : > "$work/output"
    startServer
    runOnce "$@"
    code=$(cat "$work/code")
    if [ "$code" -eq 0 ] || [ -s "$work/output" ] || [ "$tries" -ge 2 ]; then exit "$code"; fi
    tries=$((tries + 1))
    echo "wine-run.sh: $1 ended with $code before writing anything; starting it again" >&2
done
