#!/usr/bin/env bash
# The check of scripts/test-all.sh: the run's own logic over stub steps (MORVEK_TEST_ALL_STUBS) that end in each
# way a real step can, in a build folder of its own. The installs and the builds are stubs; the rest is real:
# the Wine preparation and scripts/wine-ctest.sh over fake wine, wineboot and wineserver (a fake wineserver
# leaves its caller's process group, as the real one does), CTest over test lists written here,
# scripts/wine-display-run.sh with an Xvfb that cannot start, scripts/run-fuzzers.sh over stub fuzzers.
# Each case runs in the background, all at once; each must end, with its failure named, the right count and
# exit code, and nothing of its run left running afterwards (every process of a run carries the run's stub
# folder in its environment; the leftovers of a failed case are ended here). A run that does not end in five
# minutes has hung.
set -uo pipefail
scripts="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=checks.sh
. "$scripts/tests/checks.sh"

# The fixture of a case: fake Wine and Xvfb in bin/, the stub steps in stubs/, and a build folder whose CTest
# lists and fuzzers make a green run: "6 passed, 0 failed, 0 skipped". A stub or test that lingers marks its
# name in marks/ first (the interrupted cases wait for those marks).
fake() { # path, body
    printf '#!/bin/bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
linger() { # mark: the body of a program that marks itself and waits for good
    printf 'touch "$CHECK_FIXTURE/marks/%s"; exec sleep 1000' "$1"
}
make_fixture() { # folder
    local f="$1"
    mkdir -p "$f/bin" "$f/stubs" "$f/marks" "$f/build/windows" "$f/build/native" "$f/build/fuzz"
    fake "$f/bin/wine" 'exit 0'
    fake "$f/bin/wineboot" 'mkdir -p "$WINEPREFIX/drive_c/windows" && exit "${CHECK_WINEBOOT_STATUS:-0}"'
    fake "$f/bin/wineserver" '
server="$WINEPREFIX/.check-server"
case "${1:-}" in
-p*) setsid sleep 1000 </dev/null >/dev/null 2>&1 &
     echo $! >"$server" ;;
-k*) if [ -f "$server" ]; then
         pid="$(cat "$server")"
         kill "$pid" 2>/dev/null
         for _ in $(seq 1 100); do
             [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = S ] || break
             sleep 0.1
         done
         rm -f "$server"
     fi ;;
esac
exit 0'
    fake "$f/bin/Xvfb" 'echo "the check'"'"'s Xvfb cannot start" >&2; exit 1'
    for step in install-windows-build install-rest windows-build native-build win32-build fuzz-build; do
        fake "$f/stubs/$step" 'exit 0'
    done
    touch "$f/build/windows/CMakeCache.txt"
    printf 'add_test(windows_a /bin/true)\nadd_test(windows_b /bin/true)\n' >"$f/build/windows/CTestTestfile.cmake"
    printf 'add_test(native_a /bin/true)\nadd_test(native_b /bin/true)\n' >"$f/build/native/CTestTestfile.cmake"
    fake "$f/build/fuzz/fuzz_a" 'exit 0'
    fake "$f/build/fuzz/fuzz_b" 'exit 0'
}
# The processes of a case's run still there (not zombies): their environment holds its stub folder.
leftovers() { # fixture
    grep -lzx "MORVEK_TEST_ALL_STUBS=$1/stubs" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}
# Runs a case in the background: its fixture made and changed by the case's function, test-all run over it
# (in a process group of its own, as from a terminal), and, when the case gives the name of a mark, once that
# mark is there: Ctrl+C (SIGINT to the run's process group), with INT-twice Ctrl+C again a second later, or with
# TERM, SIGTERM to the run's process alone (as `kill PID` or a CI runner that stops the job). Its output, exit
# code, time and leftovers go to files beside the fixture.
cases=()
start_case() { # name, set-up function, [mark to interrupt at, [INT-twice|TERM]]
    local name="$1" f="$check_work/$1"
    cases+=("$name")
    (
        make_fixture "$f"
        "$2" "$f"
        start=$SECONDS
        set -m
        CHECK_FIXTURE="$f" MORVEK_TEST_ALL_STUBS="$f/stubs" MORVEK_BUILD_DIR="$f/build" MORVEK_JOBS=2 \
            MORVEK_FUZZ_SECONDS=2 PATH="$f/bin:$PATH" timeout 300 bash "$scripts/test-all.sh" </dev/null \
            >"$f.out" 2>&1 &
        run=$!
        set +m
        if [ -n "${3:-}" ]; then
            for _ in $(seq 1 3000); do
                [ ! -e "$f/marks/$3" ] || break
                kill -0 "$run" 2>/dev/null || break
                sleep 0.1
            done
            case "${4:-}" in
            TERM) kill -TERM "$(ps -o pid= --ppid "$run")" 2>/dev/null ;; # test-all, below timeout
            INT-twice) kill -INT -- "-$run" 2>/dev/null && sleep 1 && kill -INT -- "-$run" 2>/dev/null ;;
            *) kill -INT -- "-$run" 2>/dev/null ;;
            esac
        fi
        wait "$run"
        echo $? >"$f.status"
        echo $((SECONDS - start)) >"$f.seconds"
        # What test-all ended may take a moment to go (a signal is delivered, not awaited): two seconds.
        for _ in $(seq 1 20); do
            [ -n "$(leftovers "$f")" ] || break
            sleep 0.1
        done
        local pid
        for pid in $(leftovers "$f"); do
            ps -o pid=,args= -p "$pid" >>"$f.leftovers"
            kill -KILL "$pid" 2>/dev/null
        done
    ) &
}

green() { :; }
start_case green green

windows_step_exits_8() {
    fake "$1/stubs/windows-tests" 'echo "the windows tests stopped early"; exit 8'
}
start_case windows-step-exits-8 windows_step_exits_8

red_windows_test() {
    printf 'add_test(windows_a /bin/true)\nadd_test(windows_b /bin/sh -c "echo RED-WINDOWS-OUTPUT; exit 1")\n' \
        >"$1/build/windows/CTestTestfile.cmake"
}
start_case red-windows-test red_windows_test

red_native_test() {
    printf 'add_test(native_a /bin/true)\nadd_test(native_b /bin/sh -c "echo RED-NATIVE-OUTPUT; exit 1")\n' \
        >"$1/build/native/CTestTestfile.cmake"
}
start_case red-native-test red_native_test

killed_fuzzer() {
    fake "$1/build/fuzz/fuzz_b" 'echo "FUZZ-B-WAS-HERE"; kill -KILL $$'
}
start_case killed-fuzzer killed_fuzzer

wineboot_fails() {
    fake "$1/bin/wineboot" 'exit 1'
}
start_case wineboot-fails wineboot_fails

# The CTest entry of the input-method tests (controls/CMakeLists.txt), run where no X server can start.
display_test_skipped() {
    mkdir -p "$1/build/windows/controls"
    touch "$1/build/windows/controls/controls_input_tests.exe"
    cat >>"$1/build/windows/CTestTestfile.cmake" <<END
add_test(controls_input_method_tests bash $scripts/wine-display-run.sh $1/build/windows/controls/controls_input_tests.exe)
set_tests_properties(controls_input_method_tests PROPERTIES SKIP_RETURN_CODE 77)
END
}
start_case display-test-skipped display_test_skipped

windows_build_fails_beside_install() {
    fake "$1/stubs/install-rest" "$(linger install)"
    fake "$1/stubs/windows-build" 'for _ in $(seq 1 3000); do [ ! -e "$CHECK_FIXTURE/marks/install" ] || break; sleep 0.1; done; exit 2'
}
start_case windows-build-fails windows_build_fails_beside_install

# The install ignores SIGTERM (the run then waits ten seconds for it and kills it), so a second Ctrl+C comes
# while the run is ending its steps.
interrupted_in_windows_build() {
    fake "$1/stubs/install-rest" "trap '' TERM; $(linger install)"
    fake "$1/stubs/windows-build" 'for _ in $(seq 1 3000); do [ ! -e "$CHECK_FIXTURE/marks/install" ] || break; sleep 0.1; done
'"$(linger build)"
}
start_case interrupted-in-windows-build interrupted_in_windows_build build INT-twice
start_case terminated-in-windows-build interrupted_in_windows_build build TERM

interrupted_in_windows_tests() {
    printf 'add_test(windows_a /bin/true)\nadd_test(windows_b /bin/bash -c "%s")\n' "$(linger windows-test | sed 's/"/\\"/g')" \
        >"$1/build/windows/CTestTestfile.cmake"
    fake "$1/stubs/fuzz-build" "touch \"\$CHECK_FIXTURE/marks/fuzz-built\""
}
start_case interrupted-in-windows-tests interrupted_in_windows_tests windows-test

wait

for name in "${cases[@]}"; do
    f="$check_work/$name"
    echo "== $name: exit code $(cat "$f.status"), $(cat "$f.seconds") s"
    sed 's/^/    /' "$f.out"
    if [ -s "$f.leftovers" ]; then
        check_fail "$name" "left running: $(tr '\n' ';' <"$f.leftovers")"
    fi
    if [ "$(cat "$f.status")" = 124 ]; then
        check_fail "$name" "did not end in five minutes"
    fi
done

# Every case's run: its count, exit code and what it names.
out() { echo "$check_work/$1.out"; }
status() { cat "$check_work/$1.status"; }
expect_status green "$(status green)" 0
expect_text green "$(out green)" "6 passed, 0 failed, 0 skipped"
expect_no_text green "$(out green)" "== what failed"

expect_status windows-step-exits-8 "$(status windows-step-exits-8)" nonzero
expect_text windows-step-exits-8 "$(out windows-step-exits-8)" "windows tests: ended with no test summary (exit code 8)"
expect_text windows-step-exits-8 "$(out windows-step-exits-8)" "4 passed, 1 failed, 0 skipped"

expect_status red-windows-test "$(status red-windows-test)" nonzero
expect_text red-windows-test "$(out red-windows-test)" "RED-WINDOWS-OUTPUT"
expect_text red-windows-test "$(out red-windows-test)" "windows tests: 1 of 2 failed"
expect_text red-windows-test "$(out red-windows-test)" "windows_b (Failed)"
expect_text red-windows-test "$(out red-windows-test)" "5 passed, 1 failed, 0 skipped"

expect_status red-native-test "$(status red-native-test)" nonzero
expect_text red-native-test "$(out red-native-test)" "RED-NATIVE-OUTPUT"
expect_text red-native-test "$(out red-native-test)" "native build and tests: 1 of 2 failed"
expect_text red-native-test "$(out red-native-test)" "native_b (Failed)"
expect_text red-native-test "$(out red-native-test)" "5 passed, 1 failed, 0 skipped"

expect_status killed-fuzzer "$(status killed-fuzzer)" nonzero
expect_text killed-fuzzer "$(out killed-fuzzer)" "-- fuzz_b: FAILED, killed by signal 9"
expect_text killed-fuzzer "$(out killed-fuzzer)" "FUZZ-B-WAS-HERE"
expect_text killed-fuzzer "$(out killed-fuzzer)" "fuzzers: 1 failed"
expect_text killed-fuzzer "$(out killed-fuzzer)" "5 passed, 1 failed, 0 skipped"

expect_status wineboot-fails "$(status wineboot-fails)" nonzero
expect_text wineboot-fails "$(out wineboot-fails)" "wine-env: wineboot failed"
expect_text wineboot-fails "$(out wineboot-fails)" "the Wine prefixes could not be prepared"
expect_text wineboot-fails "$(out wineboot-fails)" "the step \"install, Wine prefixes\" failed"
[ ! -e "$check_work/wineboot-fails/build/windows/wineprefix-slot1" ] ||
    check_fail wineboot-fails "a slot's prefix was copied from the unprepared one"

expect_status display-test-skipped "$(status display-test-skipped)" nonzero
expect_text display-test-skipped "$(out display-test-skipped)" "controls_input_method_tests (Skipped)"
expect_text display-test-skipped "$(out display-test-skipped)" "controls_input_method_tests: wine-display-run:"
expect_text display-test-skipped "$(out display-test-skipped)" "6 passed, 0 failed, 1 skipped"
# The entry of the build declares the skip code that wine-display-run.sh ends with.
grep -qE 'set_tests_properties\(controls_input_method_tests PROPERTIES .*SKIP_RETURN_CODE 77' \
    "$scripts/../controls/CMakeLists.txt" ||
    check_fail display-test-skipped "controls_input_method_tests declares no SKIP_RETURN_CODE 77"

expect_status windows-build-fails "$(status windows-build-fails)" nonzero
expect_text windows-build-fails "$(out windows-build-fails)" "the step \"windows build\" failed (exit code 2)"
expect_text windows-build-fails "$(out windows-build-fails)" "ending the step \"install, Wine prefixes\""

for name in interrupted-in-windows-build interrupted-in-windows-tests; do
    expect_status "$name" "$(status "$name")" 130
    expect_text "$name" "$(out "$name")" "test-all: interrupted"
done
expect_status terminated-in-windows-build "$(status terminated-in-windows-build)" 143
expect_text terminated-in-windows-build "$(out terminated-in-windows-build)" "test-all: ended by a signal"
for name in interrupted-in-windows-build terminated-in-windows-build; do
    expect_text "$name" "$(out "$name")" "ending the step \"install, Wine prefixes\""
    expect_text "$name" "$(out "$name")" "ending the step \"windows build\""
done
expect_text interrupted-in-windows-tests "$(out interrupted-in-windows-tests)" "ending the step \"windows tests\""
expect_text interrupted-in-windows-tests "$(out interrupted-in-windows-tests)" \
    "ending the step \"fuzz build and fuzzers\""
end_checks
