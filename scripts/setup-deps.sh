#!/usr/bin/env bash
# Installs what the builds and tests need on a Debian machine (run as root), and the ja_JP.UTF-8 locale
# that gives Wine the ANSI code page 932. Does nothing for what is already there.
#   setup-deps.sh                  everything
#   setup-deps.sh windows-build    only what the windows build compiles and links with, so that a run on a
#                                  machine that has nothing yet starts that build (its longest) first and
#                                  installs the rest (Wine above all) while it compiles
set -euo pipefail
group="${1:-all}"

# The fonts are the same for the tests and for the pictures, so both see one machine: the Japanese font the
# dialogs' faces are drawn with (fonts-ipafont-gothic) and Wine's own fonts (fonts-wine; without them the
# caption buttons' symbol font is missing and the close box shows a letter).
packages=(cmake ninja-build g++ ccache python3 locales
          g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64
          wine wine64 fonts-wine fonts-ipafont-gothic
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          clang libfuzzer-14-dev libclang-rt-14-dev # the last: clang's sanitizer runtimes, for the fuzzers
          liblcms2-dev pkg-config libcups2-dev # lcms2, cups: benchmarks measure beside them
          lld # links the test programs of every build (cmake/Morvek.cmake)
          xvfb xauth) # the virtual display of the tests that need Wine's X11 driver (the input method)
if [ "${MORVEK_WITH_DISPLAY:-0}" = 1 ]; then
    packages+=(imagemagick)
fi
case "$group" in
    all) ;;
    # Without ccache: on a machine that has nothing yet, its cache is empty and would only add its own work to
    # every compile of this first build.
    windows-build) packages=(cmake ninja-build python3 googletest lld
                             g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64) ;;
    *) echo "setup-deps: unknown group: $group" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "missing packages (run as root to install): ${missing[*]}" >&2
        exit 1
    fi
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # Unpacked without a sync after each file: a machine that loses power mid-install installs again. Nothing
    # may wait for an answer: a configuration file changed on this machine is kept (dpkg's question answered by
    # option, its default where it has one), and no question reads the terminal. apt's output is shown when
    # the install fails.
    # The log goes however the script ends: an interrupt or a signal ends it through `exit` (bash runs no EXIT
    # trap when a signal without a trap of its own ends it).
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    if ! apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" </dev/null \
        >"$log" 2>&1; then
        cat "$log" >&2
        echo "setup-deps: the packages could not be installed: ${missing[*]}" >&2
        exit 1
    fi
fi
[ "$group" = all ] || exit 0

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
    if [ "$(id -u)" != 0 ]; then
        echo "the ja_JP.UTF-8 locale is missing (run as root to generate it)" >&2
        exit 1
    fi
    grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'ja_JP.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi
