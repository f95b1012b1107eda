#!/usr/bin/env bash
# Every test of both builds: installs what is missing, builds, and runs
#   1. the windows build's tests under Wine (one wineserver per test slot),
#   2. the native build's tests (AddressSanitizer + UndefinedBehaviorSanitizer),
#   3. the i686 compile of the rendering plug-in and what it links (layout checks are compile-time),
#   4. a short run of every fuzzer.
# The benchmark programs are compiled in the native build (run them from `build.sh bench`, optimised).
# Tests run in a shuffled order (GoogleTest's shuffle, a new seed each run, printed by each program), so a test
# that depends on another's leftovers shows. The last line is the count of test programs and fuzzers:
# "N passed, N failed, N skipped". A skipped test fails the run too: the run installs what every test needs
# (the virtual display of the input-method tests included), so a test that could not run here is a fault of
# the set-up. The run's exit code is 0 only when nothing failed and nothing was skipped; before the count, it
# names each step that failed, with its failed and skipped tests.
# The longest chain of the run is the windows build and then its tests under Wine, so that build starts first,
# as soon as its compilers are installed; the other packages (Wine above all) are installed, and the Wine
# prefixes prepared (Wine's first start in a new prefix takes about 15 s on a quiet machine and uses little
# processor time), while it compiles. The native build and its tests, the i686 compile, and the fuzz build then
# run beside the windows tests, three chains at once at a lower priority (nice), so they take the processor time
# the windows tests leave; the fuzzers run when the windows tests have ended (see fuzz_chain).
# Each step's time is printed when it ends, and a table of all of them at the end, so a slow run shows where its
# time went.
# A step that fails before the windows tests start (an installation, the windows build, the Wine prefixes)
# ends the run with its name. However the run ends (that, Ctrl+C, a signal), it ends the steps still running
# with everything they started (apt, the compilers, CTest, Wine and the Wine servers of the run's prefixes).
# MORVEK_BUILD_DIR (default build/) holds the build folders. MORVEK_FUZZ_SECONDS (default 20) per fuzzer.
# MORVEK_TEST_ALL_STUBS=FOLDER runs, in place of a step's command, the program of the step's stub name in that
# folder when there is one, with the command as its arguments (the run's own check, scripts/tests/test-all-check.sh,
# makes the run's logic face failing steps so): install-windows-build, windows-build, install-rest,
# windows-tests, native-build, native-tests, win32-build, fuzz-build, fuzzers. The Wine preparation has no stub:
# it runs with whatever wine, wineboot and wineserver come first on PATH.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${MORVEK_BUILD_DIR:-$here/../build}"
export MORVEK_BUILD_DIR="$root"
jobs="${MORVEK_JOBS:-$(nproc)}"
fuzz_seconds="${MORVEK_FUZZ_SECONDS:-20}"
stubs="${MORVEK_TEST_ALL_STUBS:-}"
export GTEST_SHUFFLE=1

step_command() { # stub name, command...: the command, or its stub (MORVEK_TEST_ALL_STUBS)
    local stub="$1"
    shift
    if [ -n "$stubs" ] && [ -x "$stubs/$stub" ]; then
        "$stubs/$stub" "$@"
    else
        "$@"
    fi
}

run_start=$SECONDS
run_pid=$$
timings=()
logs="$(mktemp -d)"

# Every step runs in a process group of its own, so the run can end it with all it started (end_steps), and
# writes its exit code and time however it ends (the status file last: its presence says the step ended).
# The run itself only waits for its steps (the shell's `wait`, which a signal interrupts: a command run in the
# foreground would hold the run's traps until it ended).
# start_step runs a step in the background with its output in a file; finish_step waits for it, notes its time
# and how long the run waited for it, and shows its output in one piece. timed runs a step in the foreground,
# its output shown as it comes, and ends the run when it fails.
declare -A step_pids
start_step() { # [--live] name command...
    local live=0
    if [ "$1" = --live ]; then
        live=1
        shift
    fi
    local name="$1"
    shift
    set -m
    (
        set +m +e
        start=$SECONDS
        # errexit holds inside the step (its functions are written for it) but not here, where its end is noted.
        if [ "$live" = 1 ]; then
            (set -e && "$@") </dev/null
        else
            (set -e && "$@") </dev/null >"$logs/$name.log" 2>&1
        fi
        status=$?
        echo $((SECONDS - start)) >"$logs/$name.seconds"
        echo "$status" >"$logs/$name.status.new" && mv "$logs/$name.status.new" "$logs/$name.status"
    ) &
    step_pids[$name]=$!
    set +m
}
step_seconds() { # name
    cat "$logs/$1.seconds" 2>/dev/null || echo 0
}
finish_step() { # name
    local start=$SECONDS
    wait "${step_pids[$1]}" || true
    timings+=("$(printf '%-28s %5d s (%d s waited for)' "$1" "$(step_seconds "$1")" $((SECONDS - start)))")
    echo "== $1 (output)"
    cat "$logs/$1.log"
}
timed() { # name command...
    local name="$1"
    shift
    start_step --live "$name" "$@"
    wait "${step_pids[$name]}" || true
    timings+=("$(printf '%-28s %5d s' "$name" "$(step_seconds "$name")")")
    echo "-- $name: $(step_seconds "$name") s"
    end_run_unless_passed "$name"
}
step_status() { # name: the step's exit code, or "none" when it did not end
    cat "$logs/$1.status" 2>/dev/null || echo none
}
end_run_unless_passed() { # name: a step the rest of the run needs
    [ "$(step_status "$1")" = 0 ] && return 0
    echo "test-all: the step \"$1\" failed (exit code $(step_status "$1")); the run ends here" >&2
    exit 1
}

# Whether a process group has a process that is not a zombie.
group_alive() { # process group id
    ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}
# Ends every step that has not ended, each with all it started: its process group, and the Wine servers of the
# run's prefixes (the build's, its slots', the display tests') with their programs (a wineserver leaves the
# group of the program that started it, and Wine's own services go with it).
end_steps() {
    local name pid ended=()
    for name in "${!step_pids[@]}"; do
        pid="${step_pids[$name]}"
        [ ! -f "$logs/$name.status" ] || continue
        echo "test-all: ending the step \"$name\", still running" >&2
        kill -TERM -- "-$pid" 2>/dev/null || true
        ended+=("$pid")
    done
    [ ${#ended[@]} -gt 0 ] || return 0
    # Ten seconds to end, then no more.
    local deadline=$((SECONDS + 10))
    for pid in "${ended[@]}"; do
        while group_alive "$pid" && [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    if command -v wineserver >/dev/null; then
        local prefix
        for prefix in "$root/windows"/wineprefix{,-slot*,-display-test}{,.new}; do
            [ -d "$prefix" ] || continue
            WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
        done
    fi
    wait 2>/dev/null || true
}
at_exit() {
    # A second Ctrl+C (or a signal sent to the run and to its group, as timeout does) must not cut this short.
    trap '' INT TERM HUP
    end_steps
    rm -rf "$logs"
}
trap at_exit EXIT
trap 'echo "test-all: interrupted" >&2; exit 130' INT
trap 'echo "test-all: ended by a signal" >&2; exit 143' TERM
trap 'echo "test-all: ended by a signal" >&2; exit 129' HUP

timed "install (windows build)" step_command install-windows-build "$here/setup-deps.sh" windows-build

# The windows build's Wine prefix and one copy per test slot (see wine-ctest.sh). Each step is checked (the
# function runs where errexit does not reach it); wine-env.sh says what failed.
prepare_wine() {
    mkdir -p "$root/windows" || return 1
    # shellcheck source=wine-env.sh
    . "$here/wine-env.sh" "$root/windows" || return 1
    morvek_wine_init || return 1
    local slot
    for slot in $(seq 1 "$jobs"); do
        morvek_wine_slot_prefix "$slot" >/dev/null || return 1
    done
}
install_rest_and_prepare_wine() {
    local start=$SECONDS
    step_command install-rest "$here/setup-deps.sh" || { echo "the packages could not be installed"; return 1; }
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
timed "windows build" step_command windows-build "$here/build.sh" windows

finish_step "install, Wine prefixes"
end_run_unless_passed "install, Wine prefixes"
start_step "windows tests" step_command windows-tests "$here/wine-ctest.sh" "$root/windows" -j "$jobs"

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
    step_command native-build nice -n 10 "$here/build.sh" native || { echo "the native build failed"; return 1; }
    echo "-- native build: $((SECONDS - start)) s"
    step_command native-tests nice -n 10 ctest --test-dir "$root/native" --output-on-failure -j "$jobs"
}
fuzz_chain() {
    local start=$SECONDS
    # Only the fuzzer programs and what they link (the target `fuzzers`).
    step_command fuzz-build env MORVEK_JOBS="$half_jobs" nice -n 10 "$here/build.sh" fuzz --target fuzzers ||
        { echo "the fuzz build failed"; return 1; }
    echo "-- fuzz build: $((SECONDS - start)) s"
    start=$SECONDS
    # The windows tests' step writes its status however it ends; a run that ends first ends this step too,
    # and the run's process is asked too, in case it was killed outright.
    while [ ! -f "$logs/windows tests.status" ]; do
        kill -0 "$run_pid" 2>/dev/null || { echo "the run ended before the windows tests did"; return 1; }
        sleep 1
    done
    echo "-- the fuzzers waited $((SECONDS - start)) s for the windows tests to end"
    step_command fuzzers "$here/run-fuzzers.sh" "$root/fuzz" "$fuzz_seconds"
}
start_step "native build and tests" native_chain
start_step "i686 compile" step_command win32-build env MORVEK_JOBS="$half_jobs" nice -n 15 "$here/build.sh" win32 \
    --target Morvekps
start_step "fuzz build and fuzzers" fuzz_chain
finish_step "i686 compile"
finish_step "native build and tests"
finish_step "fuzz build and fuzzers"
finish_step "windows tests"

echo "== where the time went (steps in order of their end; background steps with how long the run waited for them)"
printf '%s\n' "${timings[@]}"
printf '%-28s %5d s\n' "whole run" $((SECONDS - run_start))

# The count, and what failed or was skipped, by step. CTest: "N% tests passed, F tests failed out of T" (a
# skipped test is in T and counted as passed there), then the lists "The following tests did not run:" (each
# line "... (Skipped)") and "The following tests FAILED:"; fuzzers: "fuzzers: P passed, F failed" and a line
# "-- NAME: FAILED ..." for each failed one.
passed=0
failed=0
skipped=0
report=()
ctest_list() { # log, heading: the entries of one of CTest's lists ("<tab>  3 - name (Failed)")
    sed -n "/^$2/,/^\$/p" "$1" | grep -E '^[[:space:]]+[0-9]+ - ' || true
}
for step in "windows tests" "native build and tests"; do
    log="$logs/$step.log"
    status="$(step_status "$step")"
    line="$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)"
    if [ -z "$line" ]; then
        report+=("$step: ended with no test summary (exit code $status)")
        failed=$((failed + 1))
        continue
    fi
    f="$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    t="$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' <<<"$line")"
    not_run="$(ctest_list "$log" 'The following tests did not run:')"
    s="$(grep -c . <<<"$not_run" || true)"
    passed=$((passed + t - f - s))
    failed=$((failed + f))
    skipped=$((skipped + s))
    if [ "$f" -gt 0 ]; then
        report+=("$step: $f of $t failed (their output is above):" "$(ctest_list "$log" 'The following tests FAILED:')")
    elif [ "$status" != 0 ]; then
        report+=("$step: exit code $status with no test failed")
        failed=$((failed + 1))
    fi
    if [ "$s" -gt 0 ]; then
        report+=("$step: $s skipped, though this run installs what they need:" "$not_run")
        # CTest shows no output of a skipped test; its reason is in CTest's log of the run.
        project="$(sed -n 's/^Test project //p' "$log" | head -n 1)"
        while read -r _ _ name _; do
            report+=("$(awk -v n="$name" '
                $0 ~ "Testing: " n "$" { on = 1 }
                on && /^Output:/ { out = 1; next }
                on && out && /^<end of output>/ { exit }
                on && out && !/^-+$/ { print "    " n ": " $0 }' "$project/Testing/Temporary/LastTest.log" 2>/dev/null)")
        done <<<"$not_run"
    fi
done
log="$logs/fuzz build and fuzzers.log"
fuzz_line="$(grep -E '^fuzzers: [0-9]+ passed, [0-9]+ failed' "$log" || true)"
if [ -n "$fuzz_line" ]; then
    p="$(sed -n 's/^fuzzers: \([0-9]*\) passed.*/\1/p' <<<"$fuzz_line")"
    f="$(sed -n 's/.* \([0-9]*\) failed$/\1/p' <<<"$fuzz_line")"
    passed=$((passed + p))
    failed=$((failed + f))
    [ "$f" -eq 0 ] || report+=("fuzzers: $f failed (their reports are above):" "$(grep -E '^-- .*: FAILED' "$log")")
else
    report+=("fuzz build and fuzzers: ended with no count of fuzzers (exit code $(step_status "fuzz build and fuzzers"))")
    failed=$((failed + 1))
fi
if [ "$(step_status "i686 compile")" != 0 ]; then
    report+=("i686 compile: failed (exit code $(step_status "i686 compile"))")
    failed=$((failed + 1))
fi
if [ ${#report[@]} -gt 0 ]; then
    echo "== what failed or was skipped"
    printf '%s\n' "${report[@]}"
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
