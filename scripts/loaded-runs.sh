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
programs="$(ctest --test-dir "$build" -N 2>/dev/null | awk '/Total Tests/{print $3}')"
if [ -z "$programs" ] || [ "$programs" -eq 0 ]; then
    echo "loaded-runs: no tests in $build (build it first: scripts/build.sh windows)" >&2
    exit 1
fi
# The entries that took longest in a run's log: "NAME SECONDS" of the three longest, by CTest's own times
# (the limit of one test program, MORVEK_TEST_TIMEOUT in cmake/Morvek.cmake, is set over them).
longest() { # log
    awk '/Test +#[0-9]+: / { for (i = 1; i <= NF; i++) if ($i == "sec") print $4, $(i - 1) }' "$1" |
        sort -k2,2 -rn | head -n 3 | awk '{ printf "%s%s %d s", (NR > 1 ? ", " : ""), $1, $2 }'
}
# The load: as many compilers as cores, rebuilt from nothing until the runs end. A load build that fails is no
# load: it stops, leaves its output in load.log, and the runs end unproven.
set -m
(
    while [ ! -e "$stop" ]; do
        rm -rf "$work/load"
        if ! { CCACHE_DISABLE=1 cmake -S "$work/src" -B "$work/load" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
            CCACHE_DISABLE=1 cmake --build "$work/load" -j "$(nproc)"; } >"$work/load.log" 2>&1; then
            [ -e "$stop" ] || touch "$work/load-failed"
            break
        fi
    done
) &
load=$!
set +m
load_failed() {
    [ -e "$work/load-failed" ] || return 1
    echo "loaded-runs: the load build failed, so the runs were not under load; the end of its output:" >&2
    tail -n 20 "$work/load.log" >&2
}
sleep 60
load_failed && exit 1
failed=0
for run in $(seq 1 "$runs"); do
    start=$(date +%s)
    before="$(cut -d' ' -f1-3 /proc/loadavg)"
    MORVEK_JOBS="$programs" "$here/wine-ctest.sh" "$build" >"$work/run-$run.log" 2>&1
    rc=$?
    after="$(cut -d' ' -f1-3 /proc/loadavg)"
    [ "$rc" -eq 0 ] || failed=1
    summary="$(grep -E 'tests passed' "$work/run-$run.log")"
    echo "run $run: exit $rc, ${summary:-no test summary}, $(($(date +%s) - start)) s," \
        "-j $programs; load average at start $before, at end $after; longest: $(longest "$work/run-$run.log")"
    if [ "$rc" -ne 0 ]; then
        # The whole output of a red run stays beside the build, for the failures' own words.
        mkdir -p "$build/loaded-runs" && cp "$work/run-$run.log" "$build/loaded-runs/run-$run.log" &&
            echo "its whole output: $build/loaded-runs/run-$run.log"
        if [ -n "$summary" ]; then
            grep -E 'Failed|\*\*\*' "$work/run-$run.log"
        else
            # It ended before CTest did (the Wine prefixes, the slots): the end of its output says why.
            tail -n 20 "$work/run-$run.log"
        fi
    fi
    load_failed && exit 1
done
exit "$failed"
