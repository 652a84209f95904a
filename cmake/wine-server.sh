#!/bin/sh
# One Wine server for a whole run of Windows programs on the prefix that
# WINEPREFIX names (created by the boot when the folder is new):
#   cmake/wine-server.sh start   starts a server that stays up until it is
#                                stopped, and boots the prefix once
#   cmake/wine-server.sh stop    ends that server and every Wine process of
#                                the prefix; fails when the server went away
#                                before (see below)
# Without it every Wine program that finds no server starts one (Debian's
# wineserver ends as soon as its last program has ended), each new server
# boots the prefix again, and a program that connects to a server while that
# server shuts down ends at once, before it has run (exit code 131).
# A Wine program whose server goes away while it runs ends with exit code 0,
# whatever it was doing: a run whose server did not last until its end proves
# nothing. A sentinel, a Wine program that waits on a pipe from the start to
# the stop, shows it: it is still there at the stop only if the server is.
set -u
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-server.sh: set WINEPREFIX to the Wine prefix to run in" >&2
    exit 125
fi
export WINEPREFIX WINEDEBUG=-all
wine=$(dirname "$0")/wine-run.sh
server=${WINESERVER:-/usr/lib/wine/wineserver}
sentinel=$WINEPREFIX/server-sentinel

# Whether the sentinel that the pid file names is still running.
sentinelRuns() {
    [ -f "$sentinel.pids" ] || return 1
    read -r interpreter holder < "$sentinel.pids"
    # The state follows the name in parentheses: Z for one that has ended.
    state=$(sed 's/.*) //' "/proc/$interpreter/stat" 2> /dev/null | cut -d ' ' -f 1)
    [ -n "$state" ] && [ "$state" != Z ]
}

case "${1:-}" in
start)
    mkdir -p "$WINEPREFIX" || exit 1
    # -p without a time: persistent. 2: a server is up for the prefix already
    # (a second start within one run), and it is kept.
    "$server" -p < /dev/null > /dev/null 2>&1
    code=$?
    if [ "$code" -ne 0 ] && [ "$code" -ne 2 ]; then
        echo "wine-server.sh: wineserver -p ended with $code" >&2
        exit 1
    fi
    # The first program of a server boots the prefix (wineboot --init, which
    # creates or updates it and starts Wine's system processes) and waits for
    # the boot; a later program finds it done. Those system processes stay
    # with the server: they get none of the caller's handles, which they
    # would keep open.
    "$wine" cmd.exe /c exit 0 < /dev/null > /dev/null 2>&1
    code=$?
    if [ "$code" -ne 0 ]; then
        echo "wine-server.sh: the boot of $WINEPREFIX ended with $code" >&2
        exit 1
    fi
    # The sentinel: a command interpreter reading a pipe that a sleep holds
    # open. A second start keeps the one that runs.
    if ! sentinelRuns; then
        if [ -f "$sentinel.pids" ]; then kill "$holder" 2> /dev/null; fi
        rm -f "$sentinel.pipe" && mkfifo "$sentinel.pipe" || exit 1
        "$wine" cmd.exe < "$sentinel.pipe" > /dev/null 2>&1 &
        interpreter=$!
        sleep 1000000 < /dev/null > "$sentinel.pipe" 2> /dev/null &
        echo "$interpreter $!" > "$sentinel.pids"
    fi
    ;;
stop)
    code=0
    if [ -f "$sentinel.pids" ]; then
        if ! sentinelRuns; then
            echo "wine-server.sh: the Wine server of $WINEPREFIX went away before the stop:" \
                 "its programs may have ended with 0 whatever they did" >&2
            code=1
        fi
        kill "$holder" 2> /dev/null
        rm -f "$sentinel.pids" "$sentinel.pipe"
    fi
    # No server up: nothing to end.
    "$server" -k < /dev/null > /dev/null 2>&1
    "$server" -w < /dev/null > /dev/null 2>&1
    exit "$code"
    ;;
*)
    echo "usage: WINEPREFIX=folder cmake/wine-server.sh start|stop" >&2
    exit 125
    ;;
esac
