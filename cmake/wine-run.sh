#!/bin/sh
# Runs a Windows program under Wine for the tests (ctest's cross emulator, the
# differential run):  WINEPREFIX=folder cmake/wine-run.sh program.exe [arguments]
# The program gets the caller's standard handles as they are and its exit code
# is the runner's: the runner only names the Wine loader (WINE, default
# /usr/lib/wine/wine64) and turns Wine's notes of what it lacks (fixme) off.
# Wine's error messages stay on: a Wine process that fails before the program
# runs says why only there (see the README). WINEPREFIX must name
# the prefix (the build gives its own, build-windows/wine-prefix): the runner
# makes none of its own. The server and the boot of the prefix are
# cmake/wine-server.sh's, once for a whole run.
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-run.sh: set WINEPREFIX to the Wine prefix to run in" >&2
    exit 125
fi
export WINEPREFIX WINEDEBUG=fixme-all
exec "${WINE:-/usr/lib/wine/wine64}" "$@"
