#!/usr/bin/env bash
# Runs the windows build's tests under Wine: one wineserver for the whole run, stopped at the end.
set -eu
build="${1:?windows build folder}"; shift
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
morvek_wine_init
wineserver -p
# Start Wine's own services now, with their output going nowhere: a service started by the first test would
# inherit that test's output pipe and keep CTest waiting for it to close.
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
trap morvek_wine_stop EXIT
ctest --test-dir "$build" --output-on-failure -j "${MORVEK_JOBS:-$(nproc)}" "$@"
