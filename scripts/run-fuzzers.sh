#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a few seconds each, from its seed corpus in data/fuzz/<name>,
# several at once (MORVEK_JOBS, default the number of cores). Any sanitizer report stops a fuzzer and fails the
# run (the fuzz build does not recover from undefined behaviour; the options below make every report fatal),
# and so does a fuzzer that ends otherwise than passed (killed, or unable to start), a single input that takes
# more than half the run's time (libFuzzer's -timeout: a hang; libFuzzer's own limit, 20 minutes, would outlast
# a run), and a build without fuzzers. Only a fuzzer that ended with exit code 0 counts as passed. The last
# line is "fuzzers: N passed, N failed".
#   run-fuzzers.sh <fuzz build folder> [seconds, at least 1]
set -euo pipefail
build="${1:?fuzz build folder}"
seconds="${2:-20}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    # libFuzzer takes a time of 0 as no limit at all.
    echo "run-fuzzers: the time of each fuzzer is a whole number of seconds, at least 1, not \"$seconds\"" >&2
    exit 2
fi
input_seconds=$(( seconds > 1 ? seconds / 2 : 1 ))
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${MORVEK_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}"

mapfile -d '' fuzzers < <(find "$build" -maxdepth 3 -type f -name 'fuzz_*' -perm -u+x -print0 | sort -z)
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "run-fuzzers: no fuzzer in $build (was it built with MORVEK_FUZZ=ON and clang?)" >&2
    exit 1
fi

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# One fuzzer; it counts as passed by the mark it leaves, so one that ends any other way, even before it started,
# is counted failed. Each step is checked here: a failed one is reported (and marked so), not left to end this
# shell.
run_one() { # fuzzer
    local fuzzer="$1" name work log status=0 report seeds=()
    name="$(basename "$fuzzer")"
    log="$logs/$name.log"
    work="$build/corpus/$name"
    if ! mkdir -p "$work" "$build/crashes/$name" 2>"$log"; then
        echo "-- $name: FAILED; its folders could not be made: $(cat "$log")"
        touch "$logs/$name.reported"
        return 0
    fi
    [ ! -d "$src/data/fuzz/$name" ] || seeds+=("$src/data/fuzz/$name")
    "$fuzzer" -max_total_time="$seconds" -timeout="$input_seconds" -print_final_stats=0 \
        -artifact_prefix="$build/crashes/$name/" "$work" "${seeds[@]}" >"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        touch "$logs/$name.passed"
        echo "-- $name: passed (${seconds}s)"
        return 0
    fi
    if [ "$status" -gt 128 ]; then
        echo "-- $name: FAILED, killed by signal $((status - 128)); its report (an input found is kept in $build/crashes/$name):"
    else
        echo "-- $name: FAILED, exit code $status; its report (an input found is kept in $build/crashes/$name):"
    fi
    report="$(grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$log" | head -n 20 || true)"
    if [ -n "$report" ]; then
        echo "$report"
    else
        echo "(no report line; the end of its output:)"
        tail -n 20 "$log"
    fi
    touch "$logs/$name.reported"
}
# Each fuzzer's lines in one piece, when it ends.
report_one() { # fuzzer
    local report
    report="$logs/$(basename "$1").report"
    run_one "$1" >"$report" 2>&1
    cat "$report"
}
running=0
for fuzzer in "${fuzzers[@]}"; do
    report_one "$fuzzer" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait || true

for fuzzer in "${fuzzers[@]}"; do
    name="$(basename "$fuzzer")"
    [ -e "$logs/$name.passed" ] || [ -e "$logs/$name.reported" ] || echo "-- $name: FAILED; it ended unreported"
done
passed=$(find "$logs" -name '*.passed' | wc -l)
failed=$(( ${#fuzzers[@]} - passed ))
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
