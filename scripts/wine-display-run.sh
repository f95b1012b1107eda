#!/usr/bin/env bash
# CTest's command for the windows tests that need a display driver (the input method has none under the null
# driver of the other tests): runs one Windows program under Wine's X11 driver on a virtual display (Xvfb), in
# the display prefix of the tests (morvek_wine_display_test_prefix: a copy of the build's prepared prefix),
# with its own wineserver, stopped at the end. MORVEK_DISPLAY_TESTS=1 tells the program that a display is
# there, so a test that needs one fails instead of skipping. Exit 77 (CTest: skipped) without Xvfb.
set -eu
exe="$1"; shift
for tool in Xvfb xvfb-run xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "wine-display-run: $tool is missing (MORVEK_WITH_DISPLAY=1 scripts/setup-deps.sh): skipped"
        exit 77
    fi
done
dir="$(cd "$(dirname "$exe")" && pwd)"
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir="$(dirname "$dir")"; done
# shellcheck source=wine-env.sh
. "$(dirname "$0")/wine-env.sh" "$dir"
morvek_wine_init
WINEPREFIX="$(morvek_wine_display_test_prefix)"
export WINEPREFIX MORVEK_DISPLAY_TESTS=1
# Inside the display: the program, then the prefix's wineserver stopped, so that nothing outlives the display.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'wine "$@"; status=$?; wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; exit $status' \
    wine-display-run "$exe" "$@"
