#!/usr/bin/env bash
# Runs the windows build's tests under Wine: one wineserver for the whole run, stopped at the end.
set -eu
build="${1:?windows build folder}"; shift
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
morvek_wine_init
trap morvek_wine_stop EXIT
morvek_wine_start
ctest --test-dir "$build" --output-on-failure -j "${MORVEK_JOBS:-$(nproc)}" "$@"
