#!/usr/bin/env bash
# CTest's command for the windows tests that need a display driver (the input method has none under the null
# driver of the other tests): runs one Windows program under Wine's X11 driver on a virtual display (Xvfb), in
# the display prefix of the tests (morvek_wine_display_test_prefix: a copy of the build's prepared prefix),
# with its own wineserver, stopped at the end. MORVEK_DISPLAY_TESTS=1 tells the program that a display is
# there, so a test that needs one fails instead of skipping.
# A program that cannot run here (Xvfb, xvfb-run or xauth missing, or no X server could be started) is not
# run: exit 77, which the CTest entry declares its skip code (SKIP_RETURN_CODE), so CTest counts it skipped,
# not passed; scripts/test-all.sh, which installs all three, fails on it.
set -eu
skip=77
exe="$1"; shift
for tool in Xvfb xvfb-run xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "wine-display-run: $tool is missing (scripts/setup-deps.sh installs it, as root): skipped"
        exit "$skip"
    fi
done
dir="$(cd "$(dirname "$exe")" && pwd)"
while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir="$(dirname "$dir")"; done
# shellcheck source=wine-env.sh
. "$(dirname "$0")/wine-env.sh" "$dir"
morvek_wine_init
WINEPREFIX="$(morvek_wine_display_test_prefix)"
export WINEPREFIX MORVEK_DISPLAY_TESTS=1
# Inside the display: a mark that the X server is up, the program, then the prefix's wineserver stopped, so
# that nothing outlives the display. xvfb-run runs its command even when no X server could be started (it gives
# up after ten displays, the last without a server): the server is up when its lock file names a live process.
started="$(mktemp -u)"
errors="$(mktemp)"
trap 'rm -f "$started" "$errors"' EXIT
status=0
xvfb-run -a -e "$errors" -s "-screen 0 1024x768x24" bash -c '
    display="${DISPLAY#:}"
    { read -r server <"/tmp/.X${display%%.*}-lock" && kill -0 $server; } 2>/dev/null || exit 1
    : >"$0"
    wine "$@"
    status=$?
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    exit $status' "$started" "$exe" "$@" || status=$?
if [ ! -e "$started" ]; then
    echo "wine-display-run: no X server could be started (Xvfb said: $(sort -u "$errors" | head -n 5 | tr '\n' ' ')): skipped"
    exit "$skip"
fi
exit "$status"
