#!/usr/bin/env bash
# The check of scripts/test-all.sh: the run's own logic over stub steps (MORVEK_TEST_ALL_STUBS) that end in each
# way a real step can, in a build folder of its own. The installs and the builds are stubs; the rest is real:
# the Wine preparation and scripts/wine-ctest.sh over fake wine, wineboot and wineserver (a fake wineserver
# leaves its caller's process group, as the real one does), CTest over test lists written here,
# scripts/wine-display-run.sh with an Xvfb that cannot start, scripts/run-fuzzers.sh over stub fuzzers.
# The scripts run from a copy of the checkout's scripts in a folder whose path holds a space, over fixtures
# whose paths hold one too.
# Each case runs in the background, all at once; each must end, with its failure named, the right count and
# exit code, and nothing of its run left running afterwards (every process of a run carries the run's stub
# folder in its environment; the leftovers of a failed case are ended here). Each must end within its bound:
# the waits it makes on purpose (the ten seconds a step gets to end, a limit set here) and three times the
# green case's time, plus 15 s: the green case runs beside the others, so the bound grows with the machine's
# load, and a change that makes a case wait minutes longer than it should fails.
set -uo pipefail
checkout="$(cd "$(dirname "$0")/../.." && pwd)"
# util-linux's script gives the terminal case its terminal; xvfb-run (with xauth) is what the display case's run
# finds no X server with. scripts/setup-deps.sh installs the last two.
for tool in script xvfb-run xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (scripts/setup-deps.sh installs it, as root): skipped"
        exit 77
    fi
done
# shellcheck source=checks.sh
. "$checkout/scripts/tests/checks.sh"
work="$check_work/a checkout with spaces"
mkdir -p "$work"
cp -r "$checkout/scripts" "$work/scripts"
scripts="$work/scripts"

# The fixture of a case: fake Wine and Xvfb in bin/, the stub steps in stubs/, and a build folder whose CTest
# lists and fuzzers make a green run: "6 passed, 0 failed, 0 skipped". A stub or test that lingers marks its
# name in marks/ first (the interrupted cases wait for those marks). Every call of the fake wine is noted in
# wine-calls ("PREFIX: ARGUMENTS"). A case's set-up may write extra environment variables of its run into env
# (NAME=VALUE lines), and a file terminal, to run it on a terminal set to `tostop`.
fake() { # path, body
    printf '#!/bin/bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
linger() { # mark: the body of a program that marks itself and waits for good
    printf 'touch "$CHECK_FIXTURE/marks/%s"; exec sleep 1000' "$1"
}
# A CTest entry as cmake/Morvek.cmake makes it: the entry's name in MORVEK_TEST_ENTRY.
entry() { # name, command...
    local name="$1" arg line
    shift
    line="add_test($name"
    for arg in "$@"; do
        line+=" \"${arg//\"/\\\"}\""
    done
    printf '%s)\nset_tests_properties(%s PROPERTIES ENVIRONMENT MORVEK_TEST_ENTRY=%s)\n' "$line" "$name" "$name"
}
# A test program that writes its progress, as the project's do, then runs the rest of its command.
progress_then() { # progress line, shell command
    printf 'printf "%%s\\n" "%s" >>"$MORVEK_TEST_LIVE_DIR/$MORVEK_TEST_ENTRY.log"; %s' "$1" "$2"
}
make_fixture() { # folder
    local f="$1"
    mkdir -p "$f/bin" "$f/stubs" "$f/marks" "$f/build/windows" "$f/build/native" "$f/build/fuzz" "$f/tmp"
    fake "$f/bin/wine" 'echo "$WINEPREFIX: $*" >>"$CHECK_FIXTURE/wine-calls"
case " $* " in *" ${CHECK_WINE_FAILS:-no such arguments} "*) exit 1 ;; esac
exit 0'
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
    { entry windows_a /bin/true && entry windows_b /bin/true; } >"$f/build/windows/CTestTestfile.cmake"
    { entry native_a /bin/true && entry native_b /bin/true; } >"$f/build/native/CTestTestfile.cmake"
    fake "$f/build/fuzz/fuzz_a" 'exit 0'
    fake "$f/build/fuzz/fuzz_b" 'exit 0'
}
# The processes of a case's run still there (not zombies): their environment holds its stub folder.
leftovers() { # fixture
    grep -lzxF "MORVEK_TEST_ALL_STUBS=$1/stubs" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}
# The run's own process: test-all below timeout.
run_process() { # timeout's pid
    ps -o pid= --ppid "$1" | tr -d ' '
}

# What a case does once its mark is there, to the run (timeout's pid, in a process group of its own, as a
# command started from a terminal): press Ctrl+C (SIGINT to the group), press it twice, send a signal to the run's
# process alone (as `kill PID`, a CI runner that stops the job, a terminal that hangs up), or kill it outright.
press_ctrl_c() { kill -INT -- "-$2" 2>/dev/null; }
press_ctrl_c_twice() { kill -INT -- "-$2" 2>/dev/null && sleep 1 && kill -INT -- "-$2" 2>/dev/null; }
# Ctrl+C held down (or a runner that signals again and again): INT to the group as fast as it goes, for a second
# or two; a signal then comes while the first one's trap runs.
press_ctrl_c_held() {
    local end=$((SECONDS + 2))
    while [ "$SECONDS" -lt "$end" ] && kill -INT -- "-$2" 2>/dev/null; do :; done
}
send_term() { kill -TERM "$(run_process "$2")" 2>/dev/null; }
send_hup() { kill -HUP "$(run_process "$2")" 2>/dev/null; }
send_kill() { kill -KILL "$(run_process "$2")" 2>/dev/null; }

# Runs a case in the background: its fixture made and changed by the case's function, test-all run over it, and,
# when the case gives the name of a mark, once that mark is there, the case's action. Its output, exit code, time
# and leftovers go to files beside the fixture. Its bound: the waits it makes on purpose, in seconds (see above).
cases=()
declare -A waits
start_case() { # name, seconds it waits on purpose, set-up function, [mark, action]
    local name="$1" f="$work/case $1"
    cases+=("$name")
    waits[$name]="$2"
    (
        make_fixture "$f"
        "$3" "$f"
        local extra=() command=(bash "$scripts/test-all.sh")
        [ ! -f "$f/env" ] || mapfile -t extra <"$f/env"
        if [ -f "$f/terminal" ]; then
            command=(script -qefc "stty tostop; exec bash '$scripts/test-all.sh'" /dev/null)
        fi
        start=$SECONDS
        set -m
        env CHECK_FIXTURE="$f" MORVEK_TEST_ALL_STUBS="$f/stubs" MORVEK_BUILD_DIR="$f/build" MORVEK_JOBS=2 \
            MORVEK_FUZZ_SECONDS=2 TMPDIR="$f/tmp" PATH="$f/bin:$PATH" "${extra[@]}" timeout 300 "${command[@]}" \
            </dev/null >"$f.out" 2>&1 &
        run=$!
        set +m
        if [ -n "${4:-}" ]; then
            for _ in $(seq 1 3000); do
                [ ! -e "$f/marks/$4" ] || break
                kill -0 "$run" 2>/dev/null || break
                sleep 0.1
            done
            "$5" "$f" "$run"
        fi
        wait "$run"
        echo $? >"$f.status"
        echo $((SECONDS - start)) >"$f.seconds"
        # What test-all ended may take a moment to go (a signal is delivered, not awaited; a step of a run killed
        # outright notices within a second or two, and ends what it started): fifteen seconds.
        for _ in $(seq 1 150); do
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
start_case green 0 green

windows_step_exits_8() {
    fake "$1/stubs/windows-tests" 'echo "the windows tests stopped early"; exit 8'
}
start_case windows-step-exits-8 0 windows_step_exits_8

red_windows_test() {
    { entry windows_a /bin/true && entry windows_b /bin/sh -c "echo RED-WINDOWS-OUTPUT; exit 1"; } \
        >"$1/build/windows/CTestTestfile.cmake"
}
start_case red-windows-test 0 red_windows_test

red_native_test() {
    { entry native_a /bin/true && entry native_b /bin/sh -c "echo RED-NATIVE-OUTPUT; exit 1"; } \
        >"$1/build/native/CTestTestfile.cmake"
}
start_case red-native-test 0 red_native_test

killed_fuzzer() {
    fake "$1/build/fuzz/fuzz_b" 'echo "FUZZ-B-WAS-HERE"; kill -KILL $$'
}
start_case killed-fuzzer 0 killed_fuzzer

wineboot_fails() {
    fake "$1/bin/wineboot" 'exit 1'
}
start_case wineboot-fails 0 wineboot_fails

# The CTest entry of the input-method tests (controls/CMakeLists.txt), run where no X server can start.
display_entry() { # fixture
    mkdir -p "$1/build/windows/controls"
    touch "$1/build/windows/controls/controls_input_tests.exe"
    entry controls_input_method_tests bash "$scripts/wine-display-run.sh" \
        "$1/build/windows/controls/controls_input_tests.exe" >>"$1/build/windows/CTestTestfile.cmake"
    echo "set_tests_properties(controls_input_method_tests PROPERTIES SKIP_RETURN_CODE 77)" \
        >>"$1/build/windows/CTestTestfile.cmake"
}
start_case display-test-skipped 0 display_entry
# The display prefix's X11 driver cannot be set.
display_settings_fail() {
    display_entry "$1"
    echo "CHECK_WINE_FAILS=reg add HKCU\\Software\\Wine\\X11 Driver /v Managed /d N /f" >"$1/env"
}
start_case display-settings-fail 0 display_settings_fail

windows_build_fails_beside_install() {
    fake "$1/stubs/install-rest" "echo INSTALL-STILL-RUNNING; $(linger install)"
    fake "$1/stubs/windows-build" 'for _ in $(seq 1 3000); do [ ! -e "$CHECK_FIXTURE/marks/install" ] || break; sleep 0.1; done; exit 2'
}
start_case windows-build-fails 0 windows_build_fails_beside_install

# The install ignores SIGTERM (the run then waits ten seconds for it and kills it), so a second Ctrl+C comes
# while the run is ending its steps.
interrupted_in_windows_build() {
    fake "$1/stubs/install-rest" "trap '' TERM; $(linger install)"
    fake "$1/stubs/windows-build" 'for _ in $(seq 1 3000); do [ ! -e "$CHECK_FIXTURE/marks/install" ] || break; sleep 0.1; done
'"$(linger build)"
}
start_case interrupted-in-windows-build 10 interrupted_in_windows_build build press_ctrl_c_twice
start_case terminated-in-windows-build 10 interrupted_in_windows_build build send_term
start_case ctrl-c-held-in-windows-build 12 interrupted_in_windows_build build press_ctrl_c_held

# A windows test that never ends, after its progress (the test it is in) and some output; the fuzz build is done
# by then, so the fuzzers wait for the windows tests.
hung_windows_test() {
    { entry windows_a /bin/true &&
        entry windows_b /bin/bash -c "$(progress_then "[ RUN      ] Hang.Forever" "echo HUNG-TEST-OUTPUT; $(linger windows-test)")"; } \
        >"$1/build/windows/CTestTestfile.cmake"
    fake "$1/stubs/fuzz-build" "touch \"\$CHECK_FIXTURE/marks/fuzz-built\""
}
start_case hung-test-ctrl-c 0 hung_windows_test windows-test press_ctrl_c
start_case hung-test-term 0 hung_windows_test windows-test send_term
start_case hung-test-hup 0 hung_windows_test windows-test send_hup
# The run killed outright: its traps never run, and each step ends itself (the fuzzers' wait among them).
start_case hung-test-run-killed 0 hung_windows_test windows-test send_kill

# A windows test that outlives its limit of three seconds: CTest ends it, and the run names it with its progress
# (not with that of the native entry of the same name).
test_outlives_limit() {
    { entry windows_a /bin/true &&
        entry windows_b /bin/bash -c "$(progress_then "[ RUN      ] Hang.PastTheLimit" "exec sleep 1000")" &&
        echo "set_tests_properties(windows_b PROPERTIES TIMEOUT 3)"; } >"$1/build/windows/CTestTestfile.cmake"
    { entry native_a /bin/true &&
        entry windows_b /bin/bash -c "$(progress_then "[ RUN      ] Native.OfTheSameName" "exit 0")"; } \
        >"$1/build/native/CTestTestfile.cmake"
}
start_case test-outlives-limit 3 test_outlives_limit

# The windows tests' whole process group receives TERM (its status file is never written).
windows_tests_group_signalled() {
    fake "$1/stubs/windows-tests" 'kill -TERM -- "-$(ps -o pgid= -p $$ | tr -d " ")"; sleep 1000'
}
start_case windows-tests-group-signalled 0 windows_tests_group_signalled

# The Wine preparation hangs: wineboot, or the desktop keeper's start; the bound is three seconds here.
wineboot_hangs() {
    fake "$1/bin/wineboot" "$(linger wineboot)"
    echo "MORVEK_WINE_SECONDS=3" >"$1/env"
}
start_case wineboot-hangs 3 wineboot_hangs
keeper_hangs() {
    mkdir -p "$1/build/windows/bin"
    touch "$1/build/windows/bin/desktopkeeper.exe"
    fake "$1/bin/wine" 'case "$*" in *desktopkeeper.exe*) exec sleep 1000 ;; esac; exit 0'
    echo "MORVEK_WINE_SECONDS=3" >"$1/env"
}
start_case keeper-hangs 3 keeper_hangs
# A hung wineboot that ignores TERM too is ended ten seconds after it, and is still a hang.
wineboot_ignores_term() {
    fake "$1/bin/wineboot" "trap '' TERM; $(linger wineboot)"
    echo "MORVEK_WINE_SECONDS=3" >"$1/env"
}
start_case wineboot-ignores-term 13 wineboot_ignores_term
# The first program of a slot's start is killed from elsewhere (seen on a loaded machine): named as such, not as
# a hang, and started once more; the run goes on, green.
slot_start_killed() {
    fake "$1/bin/wine" 'echo "$WINEPREFIX: $*" >>"$CHECK_FIXTURE/wine-calls"
if [ "$*" = "cmd /c exit" ] && [ "${WINEPREFIX##*/}" = wineprefix-slot1 ] && [ ! -e "$CHECK_FIXTURE/marks/killed" ]; then
    touch "$CHECK_FIXTURE/marks/killed"
    kill -KILL $$
fi
exit 0'
}
start_case slot-start-killed 0 slot_start_killed

# A copy of the prepared prefix fails (its unpacking), and Wine's fonts cannot be set: nothing is marked ready.
prefix_copy_fails() {
    fake "$1/bin/tar" '[ "${1:-}" != -xf ] || exit 2; exec /bin/tar "$@"'
}
start_case prefix-copy-fails 0 prefix_copy_fails
fonts_fail() {
    echo "CHECK_WINE_FAILS=/v MS UI Gothic /d IPAPGothic /f" >"$1/env"
}
start_case fonts-fail 0 fonts_fail

# A step that ignores SIGTERM started a Wine server of the run's prefix (a wineserver leaves its caller's group):
# only the run's own `wineserver -k` of its prefixes ends it.
server_outside_the_step() {
    fake "$1/stubs/windows-tests" 'WINEPREFIX="$MORVEK_BUILD_DIR/windows/wineprefix-slot1" wineserver -p
trap "" TERM
'"$(linger windows-tests)"
}
start_case server-outside-the-step 10 server_outside_the_step windows-tests press_ctrl_c

# A second run over the same build folder while the first is in its windows tests: refused at once, and the
# first run's Wine servers of the test slots live on.
second_run() { # fixture, run
    (
        cd "$1" || exit 1
        env CHECK_FIXTURE="$1" MORVEK_TEST_ALL_STUBS="$1/stubs" MORVEK_BUILD_DIR="$1/build" MORVEK_JOBS=2 \
            MORVEK_FUZZ_SECONDS=2 TMPDIR="$1/tmp" PATH="$1/bin:$PATH" timeout 60 bash "$scripts/test-all.sh" \
            </dev/null >"$1.second.out" 2>&1
        echo $? >"$1.second.status"
    )
    local server
    for server in "$1/build/windows"/wineprefix-slot*/.check-server; do
        kill -0 "$(cat "$server")" 2>/dev/null || echo "$server" >>"$1.second.servers-gone"
    done
    press_ctrl_c "$@"
}
start_case second-run-refused 0 hung_windows_test windows-test second_run

# MORVEK_FUZZ_SECONDS that a fuzzer cannot take, refused before anything is installed or built.
fuzz_seconds() { # fixture
    fake "$1/stubs/install-windows-build" 'touch "$CHECK_FIXTURE/marks/installed"'
}
fuzz_seconds_0() { fuzz_seconds "$1" && echo "MORVEK_FUZZ_SECONDS=0" >"$1/env"; }
fuzz_seconds_word() { fuzz_seconds "$1" && echo "MORVEK_FUZZ_SECONDS=ten" >"$1/env"; }
start_case fuzz-seconds-0 0 fuzz_seconds_0
start_case fuzz-seconds-word 0 fuzz_seconds_word

# The run on a terminal set to `tostop`, with a step that writes as it goes (shown as it comes).
on_a_terminal() {
    fake "$1/stubs/windows-build" 'echo BUILDING-ON-A-TERMINAL'
    touch "$1/terminal"
}
start_case tostop-terminal 0 on_a_terminal

# The temporary folder fills up as a step ends: its status cannot be written.
status_unwritten() {
    fake "$1/stubs/win32-build" 'logs="$(dirname "$(ls -d "$TMPDIR"/tmp.*/"i686 compile.log")")"
ln -s /dev/full "$logs/i686 compile.status.new"'
}
start_case status-unwritten 0 status_unwritten

wait

for name in "${cases[@]}"; do
    f="$work/case $name"
    echo "== $name: exit code $(cat "$f.status"), $(cat "$f.seconds") s"
    sed 's/^/    /' "$f.out"
    if [ -s "$f.leftovers" ]; then
        check_fail "$name" "left running: $(tr '\n' ';' <"$f.leftovers")"
    fi
done
green_seconds="$(cat "$work/case green.seconds")"
for name in "${cases[@]}"; do
    seconds="$(cat "$work/case $name.seconds")"
    bound=$((waits[$name] + 3 * green_seconds + 15))
    [ "$seconds" -le "$bound" ] ||
        check_fail "$name" "took $seconds s, more than its bound of $bound s (the green case took $green_seconds s)"
done

# Every case's run: its count, exit code and what it names.
out() { echo "$work/case $1.out"; }
status() { cat "$work/case $1.status"; }
fixture() { echo "$work/case $1"; }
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
[ ! -e "$(fixture wineboot-fails)/build/windows/wineprefix-slot1" ] ||
    check_fail wineboot-fails "a slot's prefix was copied from the unprepared one"

expect_status display-test-skipped "$(status display-test-skipped)" nonzero
expect_text display-test-skipped "$(out display-test-skipped)" "controls_input_method_tests (Skipped)"
expect_text display-test-skipped "$(out display-test-skipped)" "controls_input_method_tests: wine-display-run:"
expect_text display-test-skipped "$(out display-test-skipped)" "6 passed, 0 failed, 1 skipped"
# The display prefix of the tests has Wine's X11 driver, unmanaged (no window manager runs there).
for setting in 'reg add HKCU\Software\Wine\Drivers /v Graphics /d x11 /f' \
    'reg add HKCU\Software\Wine\X11 Driver /v Managed /d N /f'; do
    grep -qxF "$(fixture display-test-skipped)/build/windows/wineprefix-display-test.new: $setting" \
        "$(fixture display-test-skipped)/wine-calls" ||
        check_fail display-test-skipped "the display prefix was not given \"$setting\""
done
[ -f "$(fixture display-test-skipped)/build/windows/wineprefix-display-test/.morvek-ready" ] ||
    check_fail display-test-skipped "the display prefix was not made ready"
# The entries' skip code is the one wine-display-run.sh (and every test program, for a test that skips
# itself) ends with.
grep -qE '^set\(MORVEK_TEST_SKIP_CODE 77\)' "$checkout/cmake/Morvek.cmake" ||
    check_fail display-test-skipped "the entries' skip code (MORVEK_TEST_SKIP_CODE in cmake/Morvek.cmake) is not 77"
grep -qE 'morvek_test_entry\(controls_input_method_tests' "$checkout/controls/CMakeLists.txt" ||
    check_fail display-test-skipped "controls_input_method_tests is not made by morvek_test_entry (its skip code)"

expect_status display-settings-fail "$(status display-settings-fail)" nonzero
expect_text display-settings-fail "$(out display-settings-fail)" "wine-env: the settings of"
expect_text display-settings-fail "$(out display-settings-fail)" "controls_input_method_tests (Failed)"
expect_text display-settings-fail "$(out display-settings-fail)" "6 passed, 1 failed, 0 skipped"
for made in wineprefix-display-test wineprefix-display-test.new; do
    [ ! -e "$(fixture display-settings-fail)/build/windows/$made" ] ||
        check_fail display-settings-fail "$made is there, though its X11 driver could not be set"
done

expect_status windows-build-fails "$(status windows-build-fails)" nonzero
expect_text windows-build-fails "$(out windows-build-fails)" "the step \"windows build\" failed (exit code 2)"
expect_text windows-build-fails "$(out windows-build-fails)" "ending the step \"install, Wine prefixes\""
expect_text windows-build-fails "$(out windows-build-fails)" 'the step "install, Wine prefixes" was running; the end of its output:'
expect_text windows-build-fails "$(out windows-build-fails)" "INSTALL-STILL-RUNNING"

expect_status interrupted-in-windows-build "$(status interrupted-in-windows-build)" 130
expect_text interrupted-in-windows-build "$(out interrupted-in-windows-build)" "test-all: interrupted"
expect_status terminated-in-windows-build "$(status terminated-in-windows-build)" 143
expect_text terminated-in-windows-build "$(out terminated-in-windows-build)" "test-all: ended by a signal"
expect_status ctrl-c-held-in-windows-build "$(status ctrl-c-held-in-windows-build)" 130
[ "$(grep -c '^test-all: interrupted$' "$(out ctrl-c-held-in-windows-build)")" = 1 ] ||
    check_fail ctrl-c-held-in-windows-build "the run's trap of INT ran more than once"
for name in interrupted-in-windows-build terminated-in-windows-build ctrl-c-held-in-windows-build; do
    expect_text "$name" "$(out "$name")" "ending the step \"install, Wine prefixes\""
    expect_text "$name" "$(out "$name")" "ending the step \"windows build\""
done

# The hung test is named with the end of its progress, however the run is ended.
expect_status hung-test-ctrl-c "$(status hung-test-ctrl-c)" 130
expect_text hung-test-ctrl-c "$(out hung-test-ctrl-c)" "test-all: interrupted"
expect_status hung-test-term "$(status hung-test-term)" 143
expect_status hung-test-hup "$(status hung-test-hup)" 129
for name in hung-test-ctrl-c hung-test-term hung-test-hup; do
    expect_text "$name" "$(out "$name")" 'the step "windows tests" was running these test programs:'
    expect_block "$name" "$(out "$name")" "    windows_b, the end of its progress:" "[ RUN      ] Hang.Forever"
    expect_no_text "$name" "$(out "$name")" "windows_a, the end of its progress"
    expect_text "$name" "$(out "$name")" "ending the step \"windows tests\""
    expect_text "$name" "$(out "$name")" "ending the step \"fuzz build and fuzzers\""
done
# Killed outright: nothing is left (checked above for every case) and it ended at once.
expect_status hung-test-run-killed "$(status hung-test-run-killed)" 137

expect_status test-outlives-limit "$(status test-outlives-limit)" nonzero
expect_text test-outlives-limit "$(out test-outlives-limit)" "windows_b (Timeout)"
expect_block test-outlives-limit "$(out test-outlives-limit)" \
    "    windows_b outlived its limit of one test program; the end of its progress:" "[ RUN      ] Hang.PastTheLimit"
expect_no_text test-outlives-limit "$(out test-outlives-limit)" "Native.OfTheSameName"
expect_text test-outlives-limit "$(out test-outlives-limit)" "5 passed, 1 failed, 0 skipped"

expect_status windows-tests-group-signalled "$(status windows-tests-group-signalled)" nonzero
expect_text windows-tests-group-signalled "$(out windows-tests-group-signalled)" \
    "windows tests: ended with no test summary (exit code 143)"
expect_text windows-tests-group-signalled "$(out windows-tests-group-signalled)" "fuzzers: 2 passed, 0 failed"
expect_text windows-tests-group-signalled "$(out windows-tests-group-signalled)" "4 passed, 1 failed, 0 skipped"

expect_status wineboot-hangs "$(status wineboot-hangs)" nonzero
expect_text wineboot-hangs "$(out wineboot-hangs)" "wine-env: \"wineboot -i\" did not end in 3 s"
expect_text wineboot-hangs "$(out wineboot-hangs)" "the step \"install, Wine prefixes\" failed"
expect_status wineboot-ignores-term "$(status wineboot-ignores-term)" nonzero
expect_text wineboot-ignores-term "$(out wineboot-ignores-term)" "wine-env: \"wineboot -i\" did not end in 3 s"
expect_status slot-start-killed "$(status slot-start-killed)" 0
expect_text slot-start-killed "$(out slot-start-killed)" "wine-env: \"wine cmd /c exit\" was ended by signal KILL after"
expect_no_text slot-start-killed "$(out slot-start-killed)" "did not end in"
expect_text slot-start-killed "$(out slot-start-killed)" "6 passed, 0 failed, 0 skipped"
[ "$(grep -c 'wineprefix-slot1: cmd /c exit$' "$(fixture slot-start-killed)/wine-calls")" = 2 ] ||
    check_fail slot-start-killed "the killed start of slot 1 was not run once more"
expect_status keeper-hangs "$(status keeper-hangs)" nonzero
expect_text keeper-hangs "$(out keeper-hangs)" "desktopkeeper.exe --wait\" did not end in 3 s"
expect_text keeper-hangs "$(out keeper-hangs)" "wine-ctest: the Wine servers of the test slots could not be started"
expect_text keeper-hangs "$(out keeper-hangs)" "windows tests: ended with no test summary (exit code 1)"

expect_status prefix-copy-fails "$(status prefix-copy-fails)" nonzero
expect_text prefix-copy-fails "$(out prefix-copy-fails)" "could not be copied to"
expect_text prefix-copy-fails "$(out prefix-copy-fails)" "the step \"install, Wine prefixes\" failed"
for made in wineprefix-slot1 wineprefix-slot1.new; do
    [ ! -e "$(fixture prefix-copy-fails)/build/windows/$made" ] ||
        check_fail prefix-copy-fails "$made is there, though its copy failed"
done
expect_status fonts-fail "$(status fonts-fail)" nonzero
expect_text fonts-fail "$(out fonts-fail)" "wine-env: the font substitute of \"MS UI Gothic\" could not be set"
expect_text fonts-fail "$(out fonts-fail)" "the step \"install, Wine prefixes\" failed"
[ ! -e "$(fixture fonts-fail)/build/windows/wineprefix/.morvek-fonts" ] ||
    check_fail fonts-fail "the prefix's fonts are marked set, though a substitute could not be set"
[ ! -e "$(fixture fonts-fail)/build/windows/wineprefix-slot1" ] ||
    check_fail fonts-fail "a slot's prefix was copied from the prefix without its fonts"

expect_status server-outside-the-step "$(status server-outside-the-step)" 130

expect_status second-run-refused "$(status second-run-refused)" 130
expect_status "second-run-refused (the second run)" "$(cat "$(fixture second-run-refused).second.status")" 1
expect_text "second-run-refused (the second run)" "$(fixture second-run-refused).second.out" \
    "test-all: another test run is using the build folder"
[ ! -s "$(fixture second-run-refused).second.servers-gone" ] ||
    check_fail second-run-refused "the second run ended the first one's Wine servers: $(cat "$(fixture second-run-refused).second.servers-gone")"

for name in fuzz-seconds-0 fuzz-seconds-word; do
    expect_status "$name" "$(status "$name")" 2
    expect_text "$name" "$(out "$name")" "test-all: MORVEK_FUZZ_SECONDS is the time of each fuzzer"
    [ ! -e "$(fixture "$name")/marks/installed" ] || check_fail "$name" "the run installed before it refused the time"
done

expect_status tostop-terminal "$(status tostop-terminal)" 0
expect_text tostop-terminal "$(out tostop-terminal)" "BUILDING-ON-A-TERMINAL"
expect_text tostop-terminal "$(out tostop-terminal)" "6 passed, 0 failed, 0 skipped"

expect_status status-unwritten "$(status status-unwritten)" nonzero
expect_text status-unwritten "$(out status-unwritten)" \
    "i686 compile: ended with exit code 0, but its status could not be written"
expect_no_text status-unwritten "$(out status-unwritten)" "exit code none"
expect_no_text status-unwritten "$(out status-unwritten)" "ending the step \"i686 compile\""
expect_text status-unwritten "$(out status-unwritten)" "6 passed, 1 failed, 0 skipped"
end_checks
