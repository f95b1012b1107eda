#!/usr/bin/env bash
# The check of scripts/run-fuzzers.sh over stub fuzzer programs: one that passes, one killed (SIGKILL) with none
# of the words of a sanitizer's report in its output, one that cannot start, one whose folders cannot be made.
# Only the first counts as passed; each of the others is named with what its output ends with; a time of 0
# (libFuzzer: no limit) is refused; each input's limit (-timeout) is below the run's time.
set -uo pipefail
scripts="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=checks.sh
. "$scripts/tests/checks.sh"

fuzz="$check_work/fuzz"
mkdir -p "$fuzz/corpus"
stub() { # name, body
    printf '#!/bin/bash\n%s\n' "$2" >"$fuzz/$1"
    chmod +x "$fuzz/$1"
}
stub fuzz_passes 'echo "$@" >"$(dirname "$0")/passes.arguments"; echo "Done 100 runs"'
stub fuzz_killed 'echo "the killed one was running"; kill -KILL $$'
printf '#!/nonexistent/loader\n' >"$fuzz/fuzz_cannot_start" && chmod +x "$fuzz/fuzz_cannot_start"
stub fuzz_no_folder 'exit 0'
touch "$fuzz/corpus/fuzz_no_folder" # a file where its corpus folder goes

out="$check_work/run.out"
MORVEK_JOBS=2 timeout 300 bash "$scripts/run-fuzzers.sh" "$fuzz" 4 >"$out" 2>&1
status=$?
cat "$out"
expect_status "stub fuzzers" "$status" nonzero
expect_text "stub fuzzers" "$out" "fuzzers: 1 passed, 3 failed"
expect_text "a passing fuzzer" "$out" "-- fuzz_passes: passed"
expect_text "a killed fuzzer" "$out" "-- fuzz_killed: FAILED, killed by signal 9"
expect_block "a killed fuzzer's output" "$out" "-- fuzz_killed: FAILED" "the killed one was running"
expect_text "a fuzzer that cannot start" "$out" "-- fuzz_cannot_start: FAILED"
expect_block "a fuzzer that cannot start, why" "$out" "-- fuzz_cannot_start: FAILED" "/fuzz_cannot_start: "
expect_text "a fuzzer whose folders cannot be made" "$out" "-- fuzz_no_folder: FAILED; its folders could not be made"
if ! grep -qE -- '-max_total_time=4 .*-timeout=[1-3] ' "$fuzz/passes.arguments" 2>/dev/null; then
    check_fail "the limit of one input" "not below the run's 4 s: $(cat "$fuzz/passes.arguments" 2>/dev/null)"
fi

rm -f "$fuzz/fuzz_killed" "$fuzz/fuzz_cannot_start" "$fuzz/fuzz_no_folder" "$fuzz/passes.arguments"
MORVEK_JOBS=2 timeout 300 bash "$scripts/run-fuzzers.sh" "$fuzz" 1 >"$out" 2>&1
status=$?
expect_status "a passing fuzzer alone" "$status" 0
expect_text "a passing fuzzer alone" "$out" "fuzzers: 1 passed, 0 failed"

rm -f "$fuzz/passes.arguments"
timeout 300 bash "$scripts/run-fuzzers.sh" "$fuzz" 0 >"$out" 2>&1
status=$?
cat "$out"
expect_status "a time of 0" "$status" 2
[ ! -e "$fuzz/passes.arguments" ] || check_fail "a time of 0" "a fuzzer was started"
end_checks
