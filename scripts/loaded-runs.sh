#!/usr/bin/env bash
# The windows suite several times in a row on a loaded machine: every test program at once (one CTest slot and
# Wine prefix each), beside a parallel build of a fresh copy of the sources with ccache off, rebuilt in a loop
# for the whole time. One line per run goes to standard output (exit code, CTest's summary, seconds, load);
# the exit code is 0 only when every run is green. The windows build must be built already.
#   bash scripts/loaded-runs.sh [windows build folder] [runs]     (defaults: build/windows, 5)
set -u
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/windows}"
runs="${2:-5}"
work="$(mktemp -d)"
stop="$work/stop"
cleanup() {
    touch "$stop"
    [ -n "${load:-}" ] && kill -- -"$load" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/src" && git -C "$here/.." archive HEAD | tar -x -C "$work/src"
# The load: as many compilers as cores, rebuilt from nothing until the runs end.
set -m
(
    while [ ! -e "$stop" ]; do
        rm -rf "$work/load"
        CCACHE_DISABLE=1 cmake -S "$work/src" -B "$work/load" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 &&
            CCACHE_DISABLE=1 cmake --build "$work/load" -j "$(nproc)" >/dev/null 2>&1
    done
) &
load=$!
set +m
sleep 60
programs="$(ctest --test-dir "$build" -N | awk '/Total Tests/{print $3}')"
failed=0
for run in $(seq 1 "$runs"); do
    start=$(date +%s)
    before="$(cut -d' ' -f1-3 /proc/loadavg)"
    MORVEK_JOBS="$programs" "$here/wine-ctest.sh" "$build" >"$work/run-$run.log" 2>&1
    rc=$?
    after="$(cut -d' ' -f1-3 /proc/loadavg)"
    [ "$rc" -eq 0 ] || failed=1
    echo "run $run: exit $rc, $(grep -E 'tests passed' "$work/run-$run.log"), $(($(date +%s) - start)) s," \
        "-j $programs; load average at start $before, at end $after"
    [ "$rc" -eq 0 ] || grep -E 'Failed|\*\*\*' "$work/run-$run.log"
done
exit "$failed"
