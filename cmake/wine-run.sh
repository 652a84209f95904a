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

# A Wine client whose server goes away as it connects ends with 131 before
# the program has run, silently (seen in about one run in twenty when the
# server is stopped at that moment, and once in a whole test run). Such a run
# is started again, twice at most; no program of this project ends with 131.
tries=0
while :; do
    startServer
    "$WINE" "$@"
    code=$?
    if [ "$code" -ne 131 ] || [ "$tries" -ge 2 ]; then exit "$code"; fi
    tries=$((tries + 1))
done
