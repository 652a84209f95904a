#!/bin/sh
# One Wine server for a whole run of Windows programs on the prefix that
# WINEPREFIX names (created by the boot when the folder is new):
#   cmake/wine-server.sh start   starts a server that stays up until it is
#                                stopped, and boots the prefix once
#   cmake/wine-server.sh stop    ends that server and every Wine process of
#                                the prefix
# Without it every Wine program that finds no server starts one (Debian's
# wineserver ends as soon as its last program has ended), each new server
# boots the prefix again, and a program that connects to a server while that
# server shuts down ends at once, before it has run (exit code 131).
set -u
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-server.sh: set WINEPREFIX to the Wine prefix to run in" >&2
    exit 125
fi
export WINEPREFIX WINEDEBUG=-all
wine=${WINE:-/usr/lib/wine/wine64}
server=${WINESERVER:-/usr/lib/wine/wineserver}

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
    ;;
stop)
    # No server up: nothing to end.
    "$server" -k < /dev/null > /dev/null 2>&1
    "$server" -w < /dev/null > /dev/null 2>&1
    exit 0
    ;;
*)
    echo "usage: WINEPREFIX=folder cmake/wine-server.sh start|stop" >&2
    exit 125
    ;;
esac
