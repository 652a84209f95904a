#!/bin/sh
# Runs a Windows program under Wine for the tests (ctest's cross emulator, the
# differential run):  WINEPREFIX=folder cmake/wine-run.sh program.exe [arguments]
# The program gets the caller's standard handles as they are and its exit code
# is the runner's: the runner only names the Wine loader (WINE, default
# /usr/lib/wine/wine64) and turns Wine's notes of what it lacks (fixme) off.
# Wine's error messages stay on: a Wine process that fails before the program
# runs says why only there (see doc/windows.md). WINEPREFIX must name
# the prefix (the build gives its own, build-windows/wine-prefix): the runner
# makes none of its own. The server and the boot of the prefix are
# cmake/wine-server.sh's, once for a whole run.
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-run.sh: set WINEPREFIX to the Wine prefix to run in" >&2
    exit 125
fi
export WINEPREFIX WINEDEBUG=fixme-all
wine=${WINE:-/usr/lib/wine/wine64}
# Debian's Wine has no preloader to reserve the Windows address ranges before
# anything else is mapped: with the address layout randomised, about one Wine
# process in 3,000 fails its start-up ("failed to map the shared user data",
# exit code 1, the program never runs); without, none did (see doc/windows.md).
# Where the system refuses to turn randomisation off, Wine runs as it is.
if setarch "$(uname -m)" -R true 2> /dev/null; then
    exec setarch "$(uname -m)" -R "$wine" "$@"
fi
exec "$wine" "$@"
