#!/usr/bin/env bash
# Every test of both builds: installs what is missing, builds, and runs
#   1. the native build's tests (AddressSanitizer + UndefinedBehaviorSanitizer),
#   2. the windows build's tests under Wine (one wineserver for the run),
#   3. the i686 compile of the rendering plug-in (layout checks are compile-time),
#   4. the benchmarks' build (not timed here) and a short run of every fuzzer.
# MORVEK_BUILD_DIR (default build/) holds the build folders. MORVEK_FUZZ_SECONDS (default 20) per fuzzer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${MORVEK_BUILD_DIR:-$here/../build}"
export MORVEK_BUILD_DIR="$root"

"$here/setup-deps.sh"

# Every CTest summary line of this run, for the closing count.
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT

echo "== native build and tests"
"$here/build.sh" native
ctest --test-dir "$root/native" --output-on-failure -j "${MORVEK_JOBS:-$(nproc)}" | tee -a "$summary"

echo "== windows build and tests under Wine"
"$here/build.sh" windows
"$here/wine-ctest.sh" "$root/windows" | tee -a "$summary"

echo "== i686 compile of the rendering plug-in"
"$here/build.sh" win32

echo "== benchmarks (build only)"
"$here/build.sh" bench

echo "== fuzzers (short runs)"
"$here/build.sh" fuzz
"$here/run-fuzzers.sh" "$root/fuzz" "${MORVEK_FUZZ_SECONDS:-20}"

# Test programs of both builds; a failure has already stopped the run above.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$summary" | awk '{n += $1} END {print n + 0}')
echo "test programs: $total passed, 0 failed"
