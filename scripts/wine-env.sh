# Sourced: the Wine environment of one build folder ($1, the windows build folder).
# Private prefix inside the build folder, no debug output, no Mono/Gecko prompts, code page 932.
_morvek_build="$(cd "${1:?build folder}" && pwd)"
export WINEPREFIX="$_morvek_build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
export LC_ALL=ja_JP.UTF-8
unset DISPLAY_FOR_WINE
if [ -z "${MORVEK_KEEP_DISPLAY:-}" ]; then
    unset DISPLAY WAYLAND_DISPLAY
fi

# Runs one command of the Wine preparation with its output discarded, for at most MORVEK_WINE_SECONDS (default 600):
# Wine's first start in a new prefix takes about 15 s on a quiet machine, and the desktops of many prefixes
# started at once on a loaded one a few minutes, so a command still running then has hung. It is ended, named
# with the prefix, and the exit code is 124; otherwise the command's own. A command ended by a signal from
# elsewhere before its bound (under heavy load a Wine process of a fresh prefix was seen killed in its first
# minutes) is no hang: it is named with the signal, and the exit code is 128 + the signal, as the shell's.
_morvek_wine_run() { # command...
    local seconds="${MORVEK_WINE_SECONDS:-600}" status=0 started=$SECONDS
    # --foreground: the command stays in the caller's process group, which the test run ends as a whole.
    timeout --foreground -k 10 "$seconds" "$@" </dev/null >/dev/null 2>&1 || status=$?
    local took=$((SECONDS - started))
    # timeout says 124 when its TERM ended the command, and 137 when the command outlived the TERM too and
    # was killed ten seconds later; 137 before the bound is a kill from elsewhere.
    if [ "$status" = 124 ] || { [ "$status" = 137 ] && [ "$took" -ge "$seconds" ]; }; then
        echo "wine-env: \"$*\" did not end in $seconds s in $WINEPREFIX (it hung, and was ended)" >&2
        return 124
    fi
    if [ "$status" -gt 128 ]; then
        echo "wine-env: \"$*\" was ended by signal $(kill -l "$status" 2>/dev/null || echo "$((status - 128))")" \
            "after $took s in $WINEPREFIX" >&2
    fi
    return "$status"
}

# Creates the prefix once and selects the null graphics driver, so windows work with no display. Every step is
# checked (a caller may run this where errexit does not reach): a failed one says what failed and returns 1,
# and what it was to make is not marked ready, so the next run makes it again.
morvek_wine_init() {
    if [ ! -f "$WINEPREFIX/.morvek-ready" ]; then
        if ! mkdir -p "$WINEPREFIX"; then
            echo "wine-env: the prefix $WINEPREFIX could not be made" >&2
            return 1
        fi
        if ! _morvek_wine_run wineboot -i; then
            echo "wine-env: wineboot failed in $WINEPREFIX" >&2
            return 1
        fi
        if ! morvek_wine_set_graphics null; then
            echo "wine-env: the null graphics driver could not be set in $WINEPREFIX" >&2
            return 1
        fi
        if ! _morvek_wine_run wineserver -w || ! touch "$WINEPREFIX/.morvek-ready"; then
            echo "wine-env: the prefix $WINEPREFIX could not be marked ready" >&2
            return 1
        fi
    fi
    # The dialogs' Japanese font "ＭＳ Ｐゴシック" (and "MS UI Gothic", Wine's stand-in for "MS Shell Dlg" under a
    # Japanese locale) drawn with the system's IPA P Gothic (Debian fonts-ipafont-gothic). "MS Shell Dlg" (the
    # English module's dialogs) is substituted directly: Wine follows one substitution only, and "MS UI Gothic"
    # itself is no installed face, so the chain would end in a fixed-pitch fallback font. The marker holds the
    # version of this set-up, so a prefix made by an older one gets it again.
    # Wine's own TrueType fonts (Debian fonts-wine) go into the prefix's font folder: Wine does not pick up
    # the TrueType ones where the package puts them, and without Marlett the caption's buttons show letters ("r" for the
    # close box).
    local wine_fonts=/usr/share/wine/fonts face
    if [ "$(cat "$WINEPREFIX/.morvek-fonts" 2>/dev/null)" != 2 ] ||
        { [ -f "$wine_fonts/marlett.ttf" ] && [ ! -f "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf" ]; }; then
        for face in 'ＭＳ Ｐゴシック' 'MS UI Gothic' 'MS Shell Dlg'; do
            if ! _morvek_wine_run wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
                /v "$face" /d IPAPGothic /f; then
                echo "wine-env: the font substitute of \"$face\" could not be set in $WINEPREFIX" >&2
                return 1
            fi
        done
        if compgen -G "$wine_fonts/*.ttf" >/dev/null; then
            if ! mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" ||
                ! cp "$wine_fonts"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"; then
                echo "wine-env: Wine's fonts could not be copied into $WINEPREFIX" >&2
                return 1
            fi
        fi
        if ! _morvek_wine_run wineserver -w || ! echo 2 >"$WINEPREFIX/.morvek-fonts"; then
            echo "wine-env: the fonts of $WINEPREFIX could not be marked set" >&2
            return 1
        fi
    fi
}

# Starts the prefix's wineserver for a run of several programs and keeps it until morvek_wine_stop:
#  - Wine's own services start now, with their output going nowhere: a service started by the first program
#    would inherit that program's output pipe and keep a caller that reads it (CTest) waiting for it to close;
#  - the desktop is started and held by the build's desktop keeper (bin/desktopkeeper.exe) for the same
#    reason: Wine ends an unused desktop after a second and starts it again for the next program that makes a
#    window, which would then be counted as running until the desktop ends. The keeper tells when the
#    desktop is up, so no program starts before it.
# Returns 1 when a command of it hung (named by _morvek_wine_run).
morvek_wine_start() {
    wineserver -p
    local status=0
    _morvek_wine_run wine cmd /c exit || status=$?
    if [ "$status" -gt 128 ]; then
        # Ended by a signal from elsewhere (named above): once more, so that the services start here.
        status=0
        _morvek_wine_run wine cmd /c exit || status=$?
    fi
    [ "$status" -ne 124 ] || return 1
    local keeper="$_morvek_build/bin/desktopkeeper.exe"
    if [ -f "$keeper" ]; then
        # No program may start before the desktop is up: on a loaded machine with many prefixes starting at
        # once, the desktop takes minutes, and a program that makes a window while the desktop is still
        # starting may get none. So this waits for whichever comes first: the keeper tells that the desktop
        # is up, or the keeper ends (it could not start the desktop: the tests run all the same), or the wait
        # outlives the preparation's bound (the start hung: the step fails, and the keeper is ended).
        wine "$keeper" >/dev/null 2>&1 </dev/null &
        local holder=$!
        _morvek_wine_run wine "$keeper" --wait &
        local waiter=$! first="" status=0
        wait -n -p first "$holder" "$waiter" || status=$?
        if [ "$first" = "$waiter" ] && [ "$status" -eq 124 ]; then
            kill "$holder" 2>/dev/null || true
            return 1
        fi
        if [ "$first" != "$waiter" ] || [ "$status" -ne 0 ]; then
            kill "$waiter" 2>/dev/null || true
            echo "wine-env: the desktop keeper did not start in $WINEPREFIX; a program may be counted as" \
                "running too long" >&2
        fi
    fi
}

# The processor of CTest's slot N ($1): the slots take the processors this shell may run on in turn. A slot's
# programs and its wineserver all run on it (MORVEK_WINE_PIN=0: anywhere). Nearly every call a Windows program
# makes under Wine is a request to its wineserver and a wait for the answer; with both on one processor the
# answer needs no wake-up across processors, which in a virtual machine costs more than the request itself
# (one program of the invariant table took a fifth less processor time, and less time too, pinned so). Prints
# nothing when pinning is off.
morvek_wine_slot_cpu() {
    [ "${MORVEK_WINE_PIN:-1}" = 1 ] && command -v taskset >/dev/null || return 0
    local list range ranges cpus=()
    list="$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)"
    IFS=, read -ra ranges <<<"$list"
    for range in "${ranges[@]}"; do
        if [[ "$range" == *-* ]]; then
            mapfile -t -O ${#cpus[@]} cpus < <(seq "${range%-*}" "${range#*-}")
        else
            cpus+=("$range")
        fi
    done
    [ ${#cpus[@]} -eq 0 ] || echo "${cpus[$((($1 - 1) % ${#cpus[@]}))]}"
}

# The prefix of CTest's slot N ($1) beside the build's prefix: a copy of the prepared prefix, made when missing
# or older than it. Test programs running side by side each get a slot, so they do not queue on one wineserver
# and do not share one desktop (focus, activation, broadcast messages). The program and library files are
# hard links (Wine only reads them); everything else (registry, settings, the users' folders) is copied.
morvek_wine_slot_prefix() {
    morvek_wine_copy_prefix "wineprefix-slot$1"
}

# A copy of the prepared prefix named $1 beside it, made when missing or older than it (as a slot's); a
# function $2, when given, runs once in the new copy (WINEPREFIX set to it) before it is marked ready. Prints the
# copy's path; a copy that could not be made whole (a full disk, a failed setting) says so, is removed and
# returns 1, so no run takes it for ready.
morvek_wine_copy_prefix() {
    local base="$_morvek_build/wineprefix" slot="$_morvek_build/$1"
    if [ ! -f "$slot/.morvek-ready" ] || [ "$base/.morvek-fonts" -nt "$slot/.morvek-ready" ]; then
        rm -rf "$slot" "$slot.new"
        if ! _morvek_wine_copy "$base" "$slot.new"; then
            echo "wine-env: the prefix $base could not be copied to $slot" >&2
            rm -rf "$slot.new"
            return 1
        fi
        if [ -n "${2:-}" ] && ! (export WINEPREFIX="$slot.new" && "$2" && _morvek_wine_run wineserver -w); then
            echo "wine-env: the settings of $slot ($2) could not be made" >&2
            rm -rf "$slot.new"
            return 1
        fi
        if ! mv "$slot.new" "$slot" || ! touch "$slot/.morvek-ready"; then
            echo "wine-env: the prefix $slot could not be marked ready" >&2
            return 1
        fi
    fi
    echo "$slot"
}
# The copy of a prefix: the program and library files are hard links (Wine only reads them); the rest again as
# copies of their own (tar unlinks each link before it writes the file), in one pass. The reading tar may end
# with 1, "a file changed as it was read": unlinking changes the status of the file it reads. Anything else, on
# either side, is a failed copy.
_morvek_wine_copy() { # from, to
    cp -a -l "$1" "$2" || return 1
    (
        set +e # the reading tar's 1 is no failure (below)
        cd "$1" || exit 2
        find . -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.drv' ! -iname '*.sys' ! -iname '*.acm' \
            ! -iname '*.ocx' ! -iname '*.cpl' ! -iname '*.tlb' ! -iname '*.nls' -print0 |
            tar --null -T - --warning=no-file-changed -cf -
        statuses=("${PIPESTATUS[@]}")
        [ "${statuses[0]}" -eq 0 ] && [ "${statuses[1]}" -le 1 ]
    ) | (cd "$2" && tar -xf - --unlink-first)
    local statuses=("${PIPESTATUS[@]}")
    [ "${statuses[0]}" -eq 0 ] && [ "${statuses[1]}" -eq 0 ]
}

# The display prefix of the tests (wineprefix-display-test): a copy of the prepared prefix with Wine's X11
# driver, for the tests that need what only a display driver gives (the input method); they run in it on a
# virtual display (scripts/wine-display-run.sh). No window manager runs there: Wine draws the frames itself.
_morvek_wine_display_settings() {
    morvek_wine_set_graphics x11 &&
        _morvek_wine_run wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
}
morvek_wine_display_test_prefix() {
    morvek_wine_copy_prefix wineprefix-display-test _morvek_wine_display_settings
}

# Stops the prefix's wineserver and waits until it is gone, so that a run started right after cannot meet the
# dying server.
morvek_wine_stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

morvek_wine_set_graphics() { # null | x11
    _morvek_wine_run wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$1" /f
}
