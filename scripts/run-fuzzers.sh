#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a few seconds each, from its seed corpus in data/fuzz/<name>,
# several at once (MORVEK_JOBS, default the number of cores). Any sanitizer report stops a fuzzer and fails the
# run (the fuzz build does not recover from undefined behaviour; the options below make every report fatal),
# and so does a build without fuzzers. The last line is "N passed, N failed".
#   run-fuzzers.sh <fuzz build folder> [seconds]
set -euo pipefail
build="${1:?fuzz build folder}"
seconds="${2:-20}"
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
run_one() { # fuzzer
    local fuzzer="$1" name work seeds=()
    name="$(basename "$fuzzer")"
    work="$build/corpus/$name"
    mkdir -p "$work" "$build/crashes/$name"
    [ -d "$src/data/fuzz/$name" ] && seeds+=("$src/data/fuzz/$name")
    if "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$build/crashes/$name/" \
        "$work" "${seeds[@]}" >"$logs/$name.log" 2>&1; then
        echo "-- $name: passed (${seconds}s)"
    else
        echo "-- $name: FAILED; its report (the input is kept in $build/crashes/$name):"
        grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$logs/$name.log" | head -n 20
        touch "$logs/$name.failed"
    fi
}
running=0
for fuzzer in "${fuzzers[@]}"; do
    run_one "$fuzzer" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait || true

failed=$(find "$logs" -name '*.failed' | wc -l)
echo "fuzzers: $(( ${#fuzzers[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
