#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a few seconds each, from its seed corpus in data/fuzz/<name>.
#   run-fuzzers.sh <fuzz build folder> [seconds]
set -euo pipefail
build="${1:?fuzz build folder}"
seconds="${2:-20}"
src="$(cd "$(dirname "$0")/.." && pwd)"
found=0
while IFS= read -r -d '' fuzzer; do
    name="$(basename "$fuzzer")"
    found=$((found + 1))
    work="$build/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [ -d "$src/data/fuzz/$name" ] && seeds+=("$src/data/fuzz/$name")
    echo "-- $name (${seconds}s)"
    "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$work" "${seeds[@]}" 2>&1 | tail -n 3
done < <(find "$build" -maxdepth 3 -type f -name 'fuzz_*' -perm -u+x -print0)
echo "fuzzers run: $found"
