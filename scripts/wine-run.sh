#!/usr/bin/env bash
# CTest's emulator for the windows build: runs one Windows program under Wine in the build folder's prefix, or,
# when CTest gave the program a slot of the resource "wineprefix" (scripts/wine-ctest.sh), in that slot's
# prefix, whose wineserver the run has started.
set -eu
exe="$1"
if [ -n "${CTEST_RESOURCE_GROUP_0_WINEPREFIX:-}" ]; then
    dir="$(cd "$(dirname "$exe")" && pwd)"
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir="$(dirname "$dir")"; done
    # shellcheck source=wine-env.sh
    . "$(dirname "$0")/wine-env.sh" "$dir"
    slot="${CTEST_RESOURCE_GROUP_0_WINEPREFIX#id:}"
    slot="${slot%%,*}"
    export WINEPREFIX="$dir/wineprefix-slot$slot"
    # On the processor of the slot's wineserver (morvek_wine_slot_cpu).
    cpu="$(morvek_wine_slot_cpu "$slot")"
    [ -z "$cpu" ] || taskset -cp "$cpu" $$ >/dev/null 2>&1 || true # where affinity cannot be set: anywhere
elif [ -z "${WINEPREFIX:-}" ]; then
    dir="$(cd "$(dirname "$exe")" && pwd)"
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir="$(dirname "$dir")"; done
    # shellcheck source=wine-env.sh
    . "$(dirname "$0")/wine-env.sh" "$dir"
    morvek_wine_init
    # Wine's services must not inherit this program's output pipes (the caller would wait for them).
    wine cmd /c exit >/dev/null 2>&1 </dev/null || true
else
    export WINEDEBUG=${WINEDEBUG:--all} LC_ALL=${LC_ALL:-ja_JP.UTF-8}
fi
# MORVEK_WINE_LOCALE runs the program under another locale (e.g. en_US.UTF-8: an English user on code page 1252)
# in the same prefix; Wine takes a process's code page from its locale when it starts, and so do its children.
if [ -n "${MORVEK_WINE_LOCALE:-}" ]; then
    exec env LC_ALL="$MORVEK_WINE_LOCALE" wine "$@"
fi
exec wine "$@"
