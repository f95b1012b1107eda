#!/usr/bin/env bash
# Configures and builds one of the project's builds.
#   build.sh native    portable core with AddressSanitizer + UndefinedBehaviorSanitizer, its tests (and the
#                      benchmark programs compiled, not to be timed there)
#   build.sh windows   everything as Windows x86-64 binaries (mingw-w64), tests run under Wine
#   build.sh win32     the rendering plug-in for Windows i686, compile and link only
#   build.sh bench     portable core, Release, with the benchmarks
#   build.sh winbench  the Windows binaries optimised (with debug information), no tests: the settings-window
#                      benchmark (settingsui/bench) is run from here under Wine
#   build.sh fuzz      portable core with clang and the libFuzzer targets
# Arguments after the kind go to `cmake --build` (e.g. --target uiview). MORVEK_BUILD_DIR (default build/)
# holds one folder per build. MORVEK_QUIET=1 keeps the output to itself unless the build fails; then all of
# it is shown, so a broken build shows its errors and not only an exit code.
set -euo pipefail
kind="${1:?native|windows|win32|bench|winbench|fuzz}"
shift
src="$(cd "$(dirname "$0")/.." && pwd)"
root="${MORVEK_BUILD_DIR:-$src/build}"
out="$root/$kind"
args=(-G Ninja -S "$src" -B "$out" -Wno-dev)
case "$kind" in
    # The native build compiles the benchmark programs too (with the sanitizers, only to keep them building:
    # they share every object with the tests); `bench` is the optimised build to run them from.
    # Line tables only (-g1): what the sanitizers' reports and a backtrace need (file and line of each frame),
    # at a tenth less compile time than full debug information. MORVEK_NATIVE_DEBUG_INFO=1 builds with it all.
    native)  args+=(-DCMAKE_BUILD_TYPE=Debug -DMORVEK_SANITIZE=ON -DMORVEK_BENCH=ON)
             if [ "${MORVEK_NATIVE_DEBUG_INFO:-0}" != 1 ]; then
                 args+=(-DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1)
             else
                 args+=(-DCMAKE_C_FLAGS_DEBUG=-g -DCMAKE_CXX_FLAGS_DEBUG=-g)
             fi ;;
    # Unoptimised, without DWARF debug information: the tests' objects and links are the bulk of a CI run, and
    # debug information doubles what each of the forty links reads; the symbol names that a crash's backtrace
    # under Wine shows stay. MORVEK_WINDOWS_DEBUG_INFO=1 builds with it, for a debugger.
    windows) args+=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-mingw64.cmake")
             if [ "${MORVEK_WINDOWS_DEBUG_INFO:-0}" = 1 ]; then
                 args+=(-DCMAKE_C_FLAGS_DEBUG=-g -DCMAKE_CXX_FLAGS_DEBUG=-g)
             else
                 args+=(-DCMAKE_C_FLAGS_DEBUG=-g0 -DCMAKE_CXX_FLAGS_DEBUG=-g0)
             fi ;;
    win32)   args+=(-DCMAKE_BUILD_TYPE=Release -DMORVEK_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-mingw32.cmake") ;;
    bench)   args+=(-DCMAKE_BUILD_TYPE=Release -DMORVEK_TESTS=OFF -DMORVEK_BENCH=ON) ;;
    # The benchmark prints where the time of opening and of the slowest switches goes (MORVEK_SPANS).
    winbench) args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVEK_TESTS=OFF -DMORVEK_SPANS=ON
                    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-mingw64.cmake") ;;
    # Optimised, with line tables (-g1) for the sanitizers' reports of a crash.
    fuzz)    args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVEK_TESTS=OFF -DMORVEK_FUZZ=ON
                    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
                    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    *) echo "unknown build: $kind" >&2; exit 2 ;;
esac
# Configure, then build; a failed configure fails the build, however it is called (`if ! run` below runs it where
# errexit does not reach, and an older configuration could still build).
run() {
    cmake "${args[@]}" >/dev/null || { echo "build.sh: the $kind build could not be configured" >&2; return 1; }
    cmake --build "$out" -j "${MORVEK_JOBS:-$(nproc)}" "$@"
}
if [ "${MORVEK_QUIET:-0}" = 1 ]; then
    # The log goes however the script ends: an interrupt or a signal ends it through `exit` (bash runs no EXIT
    # trap when a signal without a trap of its own ends it).
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    if ! run "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "build.sh: the $kind build failed" >&2
        exit 1
    fi
else
    run "$@"
fi
