#!/usr/bin/env bash
# Runs the windows build's tests under Wine, several programs at once (MORVEK_JOBS, default the number of
# cores). Each program runs in a Wine prefix of its own CTest slot (a copy of the build's prepared prefix, see
# morvek_wine_slot_prefix), so side-by-side programs neither queue on one wineserver nor share one desktop; each
# slot's wineserver runs for the whole run and is stopped at the end. MORVEK_WINE_SLOTS=0 runs every program in
# the build's one prefix instead.
set -eu
build="${1:?windows build folder}"; shift
here="$(cd "$(dirname "$0")" && pwd)"
jobs="${MORVEK_JOBS:-$(nproc)}"
slots="${MORVEK_WINE_SLOTS:-$jobs}"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
morvek_wine_init
base="$WINEPREFIX"
prefixes=()
if [ "$slots" -gt 0 ]; then
    for slot in $(seq 1 "$slots"); do
        prefixes+=("$(morvek_wine_slot_prefix "$slot")")
    done
else
    prefixes=("$base")
fi
stop_all() {
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX="$prefix" morvek_wine_stop
    done
}
trap stop_all EXIT
slot=0
starts=()
for prefix in "${prefixes[@]}"; do
    slot=$((slot + 1))
    (
        # A slot's wineserver and Wine's own programs in it run on the slot's processor, as its test programs
        # do (scripts/wine-run.sh; morvek_wine_slot_cpu).
        if [ "$slots" -gt 0 ]; then
            cpu="$(morvek_wine_slot_cpu "$slot")"
            [ -z "$cpu" ] || taskset -cp "$cpu" "$BASHPID" >/dev/null 2>&1 || true
        fi
        WINEPREFIX="$prefix" morvek_wine_start
    ) &
    starts+=($!)
done
# A start that hung (named by wine-env) ends the run before any test.
failed=0
for start in "${starts[@]}"; do
    wait "$start" || failed=1
done
if [ "$failed" = 1 ]; then
    echo "wine-ctest: the Wine servers of the test slots could not be started" >&2
    exit 1
fi
args=()
if [ "$slots" -gt 0 ]; then
    # CTest hands each program one slot of the resource "wineprefix" (RESOURCE_GROUPS of every windows test);
    # scripts/wine-run.sh turns it into the slot's prefix.
    spec="$_morvek_build/wine-slots.json"
    {
        printf '{"version": {"major": 1, "minor": 0}, "local": [{"wineprefix": ['
        for slot in $(seq 1 "$slots"); do
            [ "$slot" -gt 1 ] && printf ', '
            printf '{"id": "%s", "slots": 1}' "$slot"
        done
        printf ']}]}\n'
    } >"$spec"
    args+=(--resource-spec-file "$spec")
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${args[@]}" "$@"
