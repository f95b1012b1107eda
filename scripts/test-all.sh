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
# ends the run with its name. However the run ends early (that, Ctrl+C, a signal), it first shows what each step
# still running was doing: for CTest, the test programs it had started and not ended, each with the end of the
# progress the program wrote (its tests' starts and ends; testsupport/src/TestMain.cpp), so a test that hangs is
# named; for any other step, the end of its output. Then it ends those steps with everything they started (apt,
# the compilers, CTest, Wine and the Wine servers of the run's prefixes). A step also ends itself when the run is
# gone (killed outright, where the run could not end it). A test program that outlives its limit
# (MORVEK_TEST_TIMEOUT in cmake/Morvek.cmake) is ended by CTest and named in the summary with its progress.
# One run at a time uses a build folder: a second one is refused (it would end the first one's Wine servers).
# MORVEK_BUILD_DIR (default build/) holds the build folders. MORVEK_FUZZ_SECONDS (default 20) per fuzzer, a whole
# number of seconds, at least 1 (checked before anything starts).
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
if ! [[ "$fuzz_seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "test-all: MORVEK_FUZZ_SECONDS is the time of each fuzzer, a whole number of seconds, at least 1, not" \
        "\"$fuzz_seconds\"" >&2
    exit 2
fi

# One run at a time in a build folder: a second one would rebuild under the first one's tests, and end its Wine
# servers. The lock is held by this shell alone (each step closes it), so it goes with the run however the run
# ends, and no Wine server a step started keeps it.
mkdir -p "$root"
exec {lock}>>"$root/.test-all.lock"
if ! flock -n "$lock"; then
    echo "test-all: another test run is using the build folder $root (process" \
        "$(cat "$root/.test-all.lock" 2>/dev/null || echo unknown)); wait for it to end, or give this run a folder of" \
        "its own (MORVEK_BUILD_DIR)" >&2
    exit 1
fi
echo $$ >"$root/.test-all.lock"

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
# Where each test program writes its progress (MORVEK_TEST_LIVE_DIR, a file per CTest entry), read when the run
# ends early or a program outlives its limit: a folder per step, as both builds have entries of one name.
live_dir() { # step name
    echo "$logs/live/$1"
}

# Every step runs in a process group of its own, so the run can end it with all it started (end_steps), and
# writes its exit code and time however it ends (the status file last: its presence says the step ended; the run
# also learns the code from the step's process, in case the file could not be written). The run itself only
# waits for its steps (the shell's `wait`, which a signal interrupts: a command run in the foreground would hold
# the run's traps until it ended).
# start_step runs a step in the background with its output in a file; finish_step waits for it, notes its time
# and how long the run waited for it, and shows its output in one piece. timed runs a step whose output is shown
# as it comes, waits for it and ends the run when it fails: a process of the run's own group shows the step's
# file, since a step's group is in the background of a terminal, and a terminal set to `tostop` stops a
# background group that writes to it.
declare -A step_pids step_codes step_shows
# Whether a process is there and not a zombie.
process_alive() { # pid
    local state
    read -r _ _ state _ 2>/dev/null </proc/"$1"/stat || return 1
    [ "$state" != Z ]
}
start_step() { # [--live] name command...
    local live=0
    if [ "$1" = --live ]; then
        live=1
        shift
    fi
    local name="$1"
    shift
    : >"$logs/$name.log"
    set -m
    (
        set +m +e
        exec {lock}>&-
        export MORVEK_TEST_LIVE_DIR
        MORVEK_TEST_LIVE_DIR="$(live_dir "$name")"
        mkdir -p "$MORVEK_TEST_LIVE_DIR"
        # The step ends itself, with all it started, when the run is gone (killed outright: its traps never ran).
        group=$BASHPID
        (
            while process_alive "$run_pid"; do sleep 1; done
            kill -TERM -- "-$group" 2>/dev/null
        ) &
        watch=$!
        start=$SECONDS
        # errexit holds inside the step (its functions are written for it) but not here, where its end is noted.
        (set -e && "$@") </dev/null >>"$logs/$name.log" 2>&1
        status=$?
        kill "$watch" 2>/dev/null
        echo $((SECONDS - start)) >"$logs/$name.seconds"
        echo "$status" >"$logs/$name.status.new" && mv "$logs/$name.status.new" "$logs/$name.status"
        exit "$status"
    ) &
    step_pids[$name]=$!
    set +m
    if [ "$live" = 1 ]; then
        tail -n +1 -s 0.2 -f --pid="${step_pids[$name]}" "$logs/$name.log" &
        step_shows[$name]=$!
    fi
}
# Waits for a step's process and notes the code it ended with.
reap_step() { # name
    local code=0
    wait "${step_pids[$1]}" || code=$?
    step_codes[$1]=$code
    if [ -n "${step_shows[$1]:-}" ]; then
        wait "${step_shows[$1]}" 2>/dev/null || true
    fi
}
step_seconds() { # name
    cat "$logs/$1.seconds" 2>/dev/null || echo 0
}
finish_step() { # name
    local start=$SECONDS
    reap_step "$1"
    timings+=("$(printf '%-28s %5d s (%d s waited for)' "$1" "$(step_seconds "$1")" $((SECONDS - start)))")
    echo "== $1 (output)"
    cat "$logs/$1.log"
}
timed() { # name command...
    local name="$1"
    shift
    start_step --live "$name" "$@"
    reap_step "$name"
    timings+=("$(printf '%-28s %5d s' "$name" "$(step_seconds "$name")")")
    echo "-- $name: $(step_seconds "$name") s"
    end_run_unless_passed "$name"
}
# The step's exit code: its status file, else the code its process ended with (the file could not be written),
# else "none": it has not ended.
step_status() { # name
    if [ -f "$logs/$1.status" ]; then
        cat "$logs/$1.status"
    elif [ -n "${step_codes[$1]:-}" ]; then
        echo "${step_codes[$1]}"
    else
        echo none
    fi
}
# A step that ended by itself without its status file: the temporary folder is full or cannot be written, and
# its output may be cut short too. Says so and succeeds, or fails when the step wrote its status or was ended by
# a signal (an exit code above 128, when its whole group was signalled).
status_unwritten() { # name
    [ ! -f "$logs/$1.status" ] && [ -n "${step_codes[$1]:-}" ] && [ "${step_codes[$1]}" -lt 128 ] || return 1
    echo "$1: ended with exit code ${step_codes[$1]}, but its status could not be written into $logs (is the" \
        "temporary folder full?); its output may be cut short"
}
end_run_unless_passed() { # name: a step the rest of the run needs
    if status_unwritten "$1" >&2; then
        echo "test-all: the run ends here" >&2
        exit 1
    fi
    [ "$(step_status "$1")" = 0 ] && return 0
    echo "test-all: the step \"$1\" failed (exit code $(step_status "$1")); the run ends here" >&2
    exit 1
}

# The CTest entries a CTest output (a step's log) shows started ("Start N: name") and not ended ("Test #N: name").
unended_entries() { # log
    awk '$1 == "Start" && $2 ~ /^[0-9]+:$/ { order[++n] = $3 }
         $2 == "Test" && $3 ~ /^#[0-9]+:$/ { ended[$4] = 1 }
         END { for (i = 1; i <= n; i++) if (!(order[i] in ended)) print order[i] }' "$1" 2>/dev/null
}
# The end of the progress a test program wrote (its CTest entry's name), indented.
entry_progress() { # step name, entry
    local file
    file="$(live_dir "$1")/$2.log"
    if [ -s "$file" ]; then
        tail -n 20 "$file" | sed 's/^/        /'
    else
        echo "        (it wrote no progress: not a test program of the project's, or it had not started its tests)"
    fi
}
# What a step still running was doing: for CTest, each test program started and not ended with the end of its
# progress; for any other step (or CTest before its first program), the end of its output.
show_running_step() { # name
    local entries entry
    entries="$(unended_entries "$logs/$1.log")"
    if [ -n "$entries" ]; then
        echo "test-all: the step \"$1\" was running these test programs:"
        while read -r entry; do
            echo "    $entry, the end of its progress:"
            entry_progress "$1" "$entry"
        done <<<"$entries"
    else
        echo "test-all: the step \"$1\" was running; the end of its output:"
        tail -n 20 "$logs/$1.log" 2>/dev/null | sed 's/^/        /'
    fi
}

# Whether a process group has a process that is not a zombie.
group_alive() { # process group id
    ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}
# Ends every step that has not ended, each with all it started: its process group, and the Wine servers of the
# run's prefixes (the build's, its slots', the display tests') with their programs (a wineserver leaves the
# group of the program that started it, and Wine's own services go with it). A step still running is named
# with what it was doing first; what an ended step left in its group goes too.
end_steps() {
    local name pid ended=()
    for name in "${!step_pids[@]}"; do
        pid="${step_pids[$name]}"
        if [ -z "${step_codes[$name]:-}" ] && process_alive "$pid"; then
            show_running_step "$name" >&2
            echo "test-all: ending the step \"$name\", still running" >&2
        elif ! group_alive "$pid"; then
            continue
        fi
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
}
at_exit() {
    # A second Ctrl+C (or a signal sent to the run and to its group, as timeout does) must not cut this short.
    trap '' INT TERM HUP
    # The ending runs in a process group of its own, its output shown by a process of the run's group that
    # ignores the signals (a group in the background of a terminal set to `tostop` may not write to it): a
    # Ctrl+C held down sends INT after INT to the run's group, and bash, forked for a command substitution of
    # the ending, was seen to spin for good on an INT that came while it reaped its child. Where no file for its
    # output can be made (a full temporary folder), it runs here.
    local ending="$logs.ending" ender
    if : 2>/dev/null >"$ending"; then
        set -m
        (
            set +m
            end_steps
        ) >"$ending" 2>&1 &
        ender=$!
        set +m
        env --ignore-signal=INT,TERM,HUP tail -n +1 -s 0.2 -f --pid="$ender" "$ending" >&2 || true
        while process_alive "$ender"; do
            wait "$ender" 2>/dev/null || true
        done
    else
        end_steps
    fi
    # The steps are this shell's children.
    wait 2>/dev/null || true
    rm -rf "$logs" "$ending"
}
trap at_exit EXIT
# A signal's trap ignores the three first: a second signal that came while the first one's trap ran would
# otherwise run its trap inside at_exit, before at_exit ignores them, and its exit would end the run there, its
# steps left.
on_signal() { # message, exit code
    trap '' INT TERM HUP
    echo "test-all: $1" >&2
    exit "$2"
}
trap 'on_signal interrupted 130' INT
trap 'on_signal "ended by a signal" 143' TERM
trap 'on_signal "ended by a signal" 129' HUP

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
    # Until the windows tests' step ends, however it ends: its status file, or its process gone (its whole
    # group was signalled, and nothing wrote the file). A run that ends first ends this step too.
    while [ ! -f "$logs/windows tests.status" ] && process_alive "$windows_tests"; do
        sleep 1
    done
    echo "-- the fuzzers waited $((SECONDS - start)) s for the windows tests to end"
    step_command fuzzers "$here/run-fuzzers.sh" "$root/fuzz" "$fuzz_seconds"
}
windows_tests="${step_pids[windows tests]}"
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
        failed_list="$(ctest_list "$log" 'The following tests FAILED:')"
        report+=("$step: $f of $t failed (their output is above):" "$failed_list")
        # CTest ended these at their limit: what each was doing is in its progress, not in its output.
        while read -r _ _ name state; do
            [ "$state" = "(Timeout)" ] || continue
            report+=("    $name outlived its limit of one test program; the end of its progress:" "$(entry_progress "$step" "$name")")
        done <<<"$failed_list"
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
for step in "install (windows build)" "windows build" "install, Wine prefixes" "windows tests" \
    "native build and tests" "i686 compile" "fuzz build and fuzzers"; do
    if unwritten="$(status_unwritten "$step")"; then
        report+=("$unwritten")
        failed=$((failed + 1))
    fi
done
if [ ${#report[@]} -gt 0 ]; then
    echo "== what failed or was skipped"
    printf '%s\n' "${report[@]}"
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
