#!/usr/bin/env bash
# The check of the smaller scripts, each over fake programs first on PATH: scripts/screenshot.sh refuses a path in
# a folder that is not there before it builds or starts anything, and says so when no X server can be started;
# scripts/build.sh (quiet) and scripts/setup-deps.sh leave no temporary file when interrupted; and a build folder
# keeps the choice of ccache made at its first configure (cmake/Ccache.cmake).
set -uo pipefail
checkout="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=checks.sh
. "$checkout/scripts/tests/checks.sh"
scripts="$checkout/scripts"
# The screenshot's case runs the real xvfb-run (over a fake Xvfb), which needs xauth; scripts/setup-deps.sh
# installs both.
for tool in xvfb-run xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing (scripts/setup-deps.sh installs it, as root): skipped"
        exit 77
    fi
done

fake() { # path, body
    printf '#!/bin/bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}

# --- screenshot.sh: a path in a missing folder ends it with 2, before it builds anything (a cmake that would
# build marks itself).
fx="$check_work/screenshot"
mkdir -p "$fx/bin" "$fx/build/windows/bin" "$fx/tmp" "$fx/profiles"
fake "$fx/bin/cmake" 'touch "$CHECK_FIXTURE/cmake-ran"; exit 0'
for tool in wine wineboot wineserver import; do
    fake "$fx/bin/$tool" 'exit 0'
done
fake "$fx/bin/winepath" 'echo "Z:$2"'
fake "$fx/bin/Xvfb" 'echo "the check'"'"'s Xvfb cannot start" >&2; exit 1'
touch "$fx/build/windows/CMakeCache.txt" "$fx/build/windows/bin/uiview.exe" "$fx/pageinfo.txt"
screenshot() { # name, arguments...
    local name="$1"
    shift
    (cd "$fx" && CHECK_FIXTURE="$fx" MORVEK_BUILD_DIR="$fx/build" TMPDIR="$fx/tmp" PATH="$fx/bin:$PATH" \
        timeout 120 bash "$scripts/screenshot.sh" "$@" </dev/null >"$check_work/$name.out" 2>&1)
    echo $? >"$check_work/$name.status"
    echo "== screenshot.sh $*: exit code $(cat "$check_work/$name.status")"
    sed 's/^/    /' "$check_work/$name.out"
}
screenshot missing-pageinfo a.png sheet no/such/pageinfo.txt
screenshot missing-profiles a.png settings pageinfo.txt no/such/profiles
screenshot missing-module a.png dialog no/such/MorvekUI.dll 100
screenshot missing-out no/such/a.png sample-dialog
for name in missing-pageinfo missing-profiles missing-module missing-out; do
    expect_status "$name" "$(cat "$check_work/$name.status")" 2
done
expect_text missing-pageinfo "$check_work/missing-pageinfo.out" "screenshot: PAGEINFO no/such/pageinfo.txt: no folder no/such"
expect_text missing-profiles "$check_work/missing-profiles.out" "screenshot: PROFILEFOLDER no/such/profiles: no such folder"
expect_text missing-module "$check_work/missing-module.out" "screenshot: MODULE no/such/MorvekUI.dll: no folder no/such"
expect_text missing-out "$check_work/missing-out.out" "screenshot: OUT.png no/such/a.png: no folder no/such"
[ ! -e "$fx/cmake-ran" ] || check_fail "a missing folder" "screenshot.sh built before it looked at its arguments"

# --- screenshot.sh where no X server can be started: Xvfb's own words, not "the viewer showed no window".
screenshot no-x-server a.png sample-dialog
expect_status no-x-server "$(cat "$check_work/no-x-server.status")" 1
expect_text no-x-server "$check_work/no-x-server.out" "screenshot: no X server could be started (Xvfb said:"
expect_text no-x-server "$check_work/no-x-server.out" "the check's Xvfb cannot start"
expect_no_text no-x-server "$check_work/no-x-server.out" "the viewer showed no window"

# --- build.sh (quiet) and setup-deps.sh interrupted (Ctrl+C: SIGINT to the group) while their command runs: no
# temporary log is left. The command is a fake that marks itself and waits.
interrupted() { # name, fixture, command...
    local name="$1" f="$2" run
    shift 2
    set -m
    # timeout --foreground stays in the group that the Ctrl+C reaches.
    (cd "$f" && CHECK_FIXTURE="$f" TMPDIR="$f/tmp" PATH="$f/bin:$PATH" timeout --foreground 120 "$@" </dev/null \
        >"$check_work/$name.out" 2>&1) &
    run=$!
    set +m
    for _ in $(seq 1 1200); do
        [ ! -e "$f/running" ] || break
        kill -0 "$run" 2>/dev/null || break
        sleep 0.1
    done
    kill -INT -- "-$run" 2>/dev/null
    wait "$run"
    echo "== $name interrupted: exit code $?; its temporary folder holds: $(ls -A "$f/tmp" | tr '\n' ' ')"
    sed 's/^/    /' "$check_work/$name.out"
    [ -e "$f/running" ] || check_fail "$name" "its command never ran"
    [ -z "$(ls -A "$f/tmp")" ] || check_fail "$name" "left in its temporary folder: $(ls -A "$f/tmp" | tr '\n' ' ')"
}
fb="$check_work/build"
mkdir -p "$fb/bin" "$fb/tmp"
fake "$fb/bin/cmake" '[ "${1:-}" = --build ] || exit 0; touch "$CHECK_FIXTURE/running"; exec sleep 1000'
interrupted build.sh "$fb" env MORVEK_QUIET=1 MORVEK_BUILD_DIR="$fb/out" bash "$scripts/build.sh" native
fd="$check_work/setup-deps"
mkdir -p "$fd/bin" "$fd/tmp"
fake "$fd/bin/id" 'echo 0'
fake "$fd/bin/dpkg-query" 'exit 1'
fake "$fd/bin/apt-get" '[ "${1:-}" = install ] || exit 0; touch "$CHECK_FIXTURE/running"; exec sleep 1000'
interrupted setup-deps.sh "$fd" bash "$scripts/setup-deps.sh" windows-build

# --- ccache, decided at a build folder's first configure: a project over cmake/Ccache.cmake, configured first
# where no ccache can be found, then again with one on PATH, keeps compiling without it; one configured where it
# is found keeps it.
fc="$check_work/ccache"
mkdir -p "$fc/project" "$fc/bin"
fake "$fc/bin/ccache" 'exit 0'
cat >"$fc/project/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(check NONE)
include("$checkout/cmake/Ccache.cmake")
file(WRITE "\${CMAKE_BINARY_DIR}/launcher.txt" "\${CMAKE_CXX_COMPILER_LAUNCHER}")
END
# Nothing found first: every folder of PATH, and the system's, ignored.
ignored="$(tr ':' ';' <<<"$PATH");/usr/bin;/bin;/usr/local/bin;/usr/sbin;/sbin"
configure() { # build folder, arguments...
    local folder="$1"
    shift
    cmake -S "$fc/project" -B "$fc/$folder" -G Ninja -DCMAKE_MAKE_PROGRAM="$(command -v ninja)" "$@" \
        >>"$fc/configure.log" 2>&1 ||
        check_fail ccache "cmake could not configure $folder: $(tail -n 5 "$fc/configure.log")"
}
configure without "-DCMAKE_IGNORE_PATH=$ignored"
expect_no_text "ccache, first configured without it" "$fc/without/launcher.txt" "ccache"
PATH="$fc/bin:$PATH" configure without -UCMAKE_IGNORE_PATH
[ ! -s "$fc/without/launcher.txt" ] ||
    check_fail "ccache, installed after the first configure" "the next configure took it: $(cat "$fc/without/launcher.txt")"
PATH="$fc/bin:$PATH" configure with
expect_text "ccache, there at the first configure" "$fc/with/launcher.txt" "$fc/bin/ccache"
end_checks
