#!/bin/sh
# Runs a Windows program under Wine:  cmake/wine-run.sh program.exe [arguments]
# WINEPREFIX names the Wine prefix (default: build-windows/wine-prefix of the
# current folder); WINE the Wine loader (default /usr/lib/wine/wine64). The
# first run creates the prefix, under a lock, so that test programs started
# side by side do not create it twice. Wine's own messages are off.
: "${WINEPREFIX:=$PWD/build-windows/wine-prefix}"
: "${WINE:=/usr/lib/wine/wine64}"
export WINEPREFIX
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$WINE" wineboot --init' >/dev/null 2>&1
fi
exec "$WINE" "$@"
