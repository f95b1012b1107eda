#!/usr/bin/env bash
# Every test of both builds: installs what is missing, builds, and runs
#   1. the native build's tests (AddressSanitizer + UndefinedBehaviorSanitizer),
#   2. the windows build's tests under Wine (one wineserver for the run),
#   3. the i686 compile of the rendering plug-in (layout checks are compile-time),
#   4. a short run of every fuzzer.
# The benchmark programs are compiled in the native build (run them from `build.sh bench`, optimised).
# Tests run in a shuffled order (GoogleTest's shuffle, a new seed each run, printed by each program), so a test
# that depends on another's leftovers shows. Independent work overlaps: a build's tests run while the next
# build compiles. The last line is the count of test programs and fuzzers: "N passed, N failed".
# The Wine prefixes the windows tests run in are prepared while the builds compile (Wine's first start in a
# new prefix takes a minute and uses little processor time). Each step's time is printed when it ends, and a
# table of all of them at the end, so a slow run shows where its time went.
# MORVEK_BUILD_DIR (default build/) holds the build folders. MORVEK_FUZZ_SECONDS (default 20) per fuzzer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${MORVEK_BUILD_DIR:-$here/../build}"
export MORVEK_BUILD_DIR="$root"
jobs="${MORVEK_JOBS:-$(nproc)}"
export GTEST_SHUFFLE=1

run_start=$SECONDS
timings=()
timed() { # name command...: runs a step in the foreground and notes its time
    local name="$1" start=$SECONDS
    shift
    "$@"
    timings+=("$(printf '%-28s %5d s' "$name" $((SECONDS - start)))")
    echo "-- $name: $((SECONDS - start)) s"
}

timed "install (setup-deps)" "$here/setup-deps.sh"

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# The windows build's Wine prefix and one copy per test slot, made in the background (see wine-ctest.sh).
prepare_wine() {
    mkdir -p "$root/windows"
    # shellcheck source=wine-env.sh
    . "$here/wine-env.sh" "$root/windows"
    morvek_wine_init
    for slot in $(seq 1 "$jobs"); do
        morvek_wine_slot_prefix "$slot" >/dev/null
    done
}
(start=$SECONDS; prepare_wine >"$logs/wine-prefix.log" 2>&1; echo $? >"$logs/wine-prefix.status"
 echo $((SECONDS - start)) >"$logs/wine-prefix.seconds") &
wine_prefix_pid=$!

# Runs a test step in the background; its output is shown, in one piece, when it is collected.
start_tests() { # name command...
    local name="$1"
    shift
    (start=$SECONDS; "$@" >"$logs/$name.log" 2>&1; echo $? >"$logs/$name.status"
     echo $((SECONDS - start)) >"$logs/$name.seconds") &
    test_pid=$!
}
collect_tests() { # name
    local start=$SECONDS
    wait "$test_pid" || true
    timings+=("$(printf '%-28s %5d s (%d s waited for)' "$1 tests" "$(cat "$logs/$1.seconds")" \
        $((SECONDS - start)))")
    echo "== $1 (results)"
    cat "$logs/$1.log"
}

echo "== native build"
timed "native build" "$here/build.sh" native
start_tests native ctest --test-dir "$root/native" --output-on-failure -j "$jobs"

echo "== windows build"
timed "windows build" "$here/build.sh" windows
collect_tests native
start=$SECONDS
wait "$wine_prefix_pid" || true
timings+=("$(printf '%-28s %5d s (%d s waited for)' "Wine prefixes" "$(cat "$logs/wine-prefix.seconds" 2>/dev/null || echo 0)" \
    $((SECONDS - start)))")
if [ "$(cat "$logs/wine-prefix.status" 2>/dev/null)" != 0 ]; then
    echo "the Wine prefixes could not be prepared:" >&2
    cat "$logs/wine-prefix.log" >&2
fi
start_tests windows "$here/wine-ctest.sh" "$root/windows" -j "$jobs"

echo "== i686 compile of the rendering plug-in"
timed "i686 compile" "$here/build.sh" win32
echo "== fuzz build"
timed "fuzz build" "$here/build.sh" fuzz
collect_tests windows

echo "== fuzzers (short runs, several at once)"
fuzz_start=$SECONDS
"$here/run-fuzzers.sh" "$root/fuzz" "${MORVEK_FUZZ_SECONDS:-20}" | tee "$logs/fuzz.log" || true
timings+=("$(printf '%-28s %5d s' "fuzzers" $((SECONDS - fuzz_start)))")

echo "== where the time went (steps in order; tests overlap the builds after them)"
printf '%s\n' "${timings[@]}"
printf '%-28s %5d s\n' "whole run" $((SECONDS - run_start))

# CTest: "N% tests passed, F tests failed out of T"; fuzzers: "fuzzers: P passed, F failed".
passed=0
failed=0
for step in native windows; do
    line="$(grep -E 'tests failed out of [0-9]+' "$logs/$step.log" | tail -n 1 || true)"
    if [ -z "$line" ]; then
        echo "the $step tests gave no summary (exit code $(cat "$logs/$step.status"))" >&2
        failed=$((failed + 1))
        continue
    fi
    f="$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    t="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    passed=$((passed + t - f))
    failed=$((failed + f))
done
fuzz_line="$(grep -E '^fuzzers: [0-9]+ passed, [0-9]+ failed' "$logs/fuzz.log" || true)"
if [ -n "$fuzz_line" ]; then
    passed=$((passed + $(sed -n 's/^fuzzers: \([0-9]*\) passed.*/\1/p' <<<"$fuzz_line")))
    failed=$((failed + $(sed -n 's/.* \([0-9]*\) failed$/\1/p' <<<"$fuzz_line")))
else
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
