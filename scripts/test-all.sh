#!/usr/bin/env bash
# Every test of both builds: installs what is missing, builds, and runs
#   1. the windows build's tests under Wine (one wineserver per test slot),
#   2. the native build's tests (AddressSanitizer + UndefinedBehaviorSanitizer),
#   3. the i686 compile of the rendering plug-in and what it links (layout checks are compile-time),
#   4. a short run of every fuzzer.
# The benchmark programs are compiled in the native build (run them from `build.sh bench`, optimised).
# Tests run in a shuffled order (GoogleTest's shuffle, a new seed each run, printed by each program), so a test
# that depends on another's leftovers shows. The last line is the count of test programs and fuzzers:
# "N passed, N failed".
# The longest chain of the run is the windows build and then its tests under Wine, so that build starts first,
# as soon as its compilers are installed; the other packages (Wine above all) are installed, and the Wine
# prefixes prepared (Wine's first start in a new prefix takes a minute and uses little processor time), while
# it compiles. The native build and its tests, the i686 compile, and the fuzz build then run beside the windows
# tests, three chains at once at a lower priority (nice), so they take the processor time the windows tests
# leave; the fuzzers run when the windows tests have ended (see fuzz_chain).
# Each step's time is printed when it ends, and a table of all of them at the end, so a slow run shows where its
# time went.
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

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# Background steps: start_step runs one with its output in a file; finish_step waits for it, notes its time and
# how long the run waited for it, and shows its output in one piece.
declare -A step_pids
start_step() { # name command...
    local name="$1"
    shift
    (start=$SECONDS; "$@" >"$logs/$name.log" 2>&1; echo $? >"$logs/$name.status"
     echo $((SECONDS - start)) >"$logs/$name.seconds") &
    step_pids[$name]=$!
}
finish_step() { # name
    local start=$SECONDS
    wait "${step_pids[$1]}" || true
    timings+=("$(printf '%-28s %5d s (%d s waited for)' "$1" "$(cat "$logs/$1.seconds" 2>/dev/null || echo 0)" \
        $((SECONDS - start)))")
    echo "== $1 (output)"
    cat "$logs/$1.log"
}
step_ok() { # name: the step ended with exit code 0
    [ "$(cat "$logs/$1.status" 2>/dev/null)" = 0 ]
}

timed "install (windows build)" "$here/setup-deps.sh" windows-build

# The windows build's Wine prefix and one copy per test slot (see wine-ctest.sh).
prepare_wine() {
    mkdir -p "$root/windows"
    # shellcheck source=wine-env.sh
    . "$here/wine-env.sh" "$root/windows"
    morvek_wine_init
    for slot in $(seq 1 "$jobs"); do
        morvek_wine_slot_prefix "$slot" >/dev/null
    done
}
install_rest_and_prepare_wine() {
    local start=$SECONDS
    "$here/setup-deps.sh" || { echo "the packages could not be installed"; return 1; }
    echo "-- install (the rest): $((SECONDS - start)) s"
    start=$SECONDS
    # In a shell of its own: this one read the system's locales before the Japanese one was made (on a machine
    # that had none), and would warn that it cannot set it.
    here="$here" root="$root" jobs="$jobs" bash -c "$(declare -f prepare_wine); prepare_wine" ||
        { echo "the Wine prefixes could not be prepared"; return 1; }
    echo "-- Wine prefixes: $((SECONDS - start)) s"
}
start_step "install, Wine prefixes" install_rest_and_prepare_wine

echo "== windows build"
timed "windows build" "$here/build.sh" windows

finish_step "install, Wine prefixes"
step_ok "install, Wine prefixes" || exit 1
start_step "windows tests" "$here/wine-ctest.sh" "$root/windows" -j "$jobs"

# The rest runs beside the windows tests and yields the processor to them: the native build and its tests, the
# i686 compile, and the fuzz build and its fuzzers, three chains side by side (the two smaller builds with half
# the jobs), so that the end of one build's compiles, where few jobs are left, overlaps the others. The native
# chain is the longest of the three and ends the run; the fuzz build shares its priority (with half the jobs, it
# ends first) and the i686 compile yields to both (a higher nice).
# Each fuzzer runs for a fixed time, so what it does in that time depends on the processor it gets: the fuzzers
# wait for the windows tests to end and then run at the run's own priority, ahead of the native chain, which
# takes what they leave (their last round leaves most of the machine to it, so the run ends with both).
half_jobs=$(( jobs > 1 ? jobs / 2 : 1 ))
native_chain() {
    local start=$SECONDS
    nice -n 10 "$here/build.sh" native || { echo "the native build failed"; return 1; }
    echo "-- native build: $((SECONDS - start)) s"
    nice -n 10 ctest --test-dir "$root/native" --output-on-failure -j "$jobs"
}
fuzz_chain() {
    local start=$SECONDS
    # Only the fuzzer programs and what they link (the target `fuzzers`).
    MORVEK_JOBS=$half_jobs nice -n 10 "$here/build.sh" fuzz --target fuzzers ||
        { echo "the fuzz build failed"; return 1; }
    echo "-- fuzz build: $((SECONDS - start)) s"
    start=$SECONDS
    while [ ! -f "$logs/windows tests.status" ]; do sleep 1; done
    echo "-- the fuzzers waited $((SECONDS - start)) s for the windows tests to end"
    "$here/run-fuzzers.sh" "$root/fuzz" "${MORVEK_FUZZ_SECONDS:-20}"
}
start_step "native build and tests" native_chain
start_step "i686 compile" env MORVEK_JOBS="$half_jobs" nice -n 15 "$here/build.sh" win32 --target Morvekps
start_step "fuzz build and fuzzers" fuzz_chain
finish_step "i686 compile"
finish_step "native build and tests"
finish_step "fuzz build and fuzzers"
finish_step "windows tests"

echo "== where the time went (steps in order of their end; background steps with how long the run waited for them)"
printf '%s\n' "${timings[@]}"
printf '%-28s %5d s\n' "whole run" $((SECONDS - run_start))

# CTest: "N% tests passed, F tests failed out of T"; fuzzers: "fuzzers: P passed, F failed".
passed=0
failed=0
for step in "native build and tests" "windows tests"; do
    line="$(grep -E 'tests failed out of [0-9]+' "$logs/$step.log" | tail -n 1 || true)"
    if [ -z "$line" ]; then
        echo "the $step gave no summary (exit code $(cat "$logs/$step.status"))" >&2
        failed=$((failed + 1))
        continue
    fi
    f="$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    t="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    passed=$((passed + t - f))
    failed=$((failed + f))
done
fuzz_line="$(grep -E '^fuzzers: [0-9]+ passed, [0-9]+ failed' "$logs/fuzz build and fuzzers.log" || true)"
if [ -n "$fuzz_line" ]; then
    passed=$((passed + $(sed -n 's/^fuzzers: \([0-9]*\) passed.*/\1/p' <<<"$fuzz_line")))
    failed=$((failed + $(sed -n 's/.* \([0-9]*\) failed$/\1/p' <<<"$fuzz_line")))
else
    failed=$((failed + 1))
fi
step_ok "i686 compile" || { echo "the i686 compile failed" >&2; failed=$((failed + 1)); }
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
