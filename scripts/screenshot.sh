#!/usr/bin/env bash
# Takes a PNG picture of a dialog or property page as a person would see it: the windows build's uiview.exe
# runs under Xvfb with Wine's X11 driver and a Japanese font, and ImageMagick's `import` grabs the window.
#
#   scripts/screenshot.sh OUT.png sample-sheet [PAGE]          the framework's sample property sheet
#   scripts/screenshot.sh OUT.png sample-dialog                the sample dialog
#   scripts/screenshot.sh OUT.png dialog MODULE ID             dialog template ID of a DLL or program
#   scripts/screenshot.sh OUT.png pages MODULE ID[,ID...]      templates as pages of one property sheet
#   scripts/screenshot.sh OUT.png tool TARGET ARGS...          another viewer program of the windows build
#                                                              (CMake target TARGET, same --ready protocol),
#                                                              e.g. tool controlsview slider-preview
#   scripts/screenshot.sh OUT.png sheet PAGEINFO [MODE [PAGE [KEY=VALUE...]]]  the settings sheet with its
#                                                              page list (options: over a record with them)
#   scripts/screenshot.sh OUT.png settings PAGEINFO PROFILEFOLDER [PROFILE]   the settings window
#                                                              (PAGEINFO names the Japanese set; see below)
#   scripts/screenshot.sh OUT.png document-properties [PRINTER]   the driver's document properties with the
#                                                              plug-in's page, as driverhost.exe shows them
#                                                              (printer added when missing)
#
# MORVEK_UI_LOCALE=en_US.UTF-8 runs the viewer as a user whose interface language is that locale's (the ANSI
# code page stays 932): the settings sheet and window then take the English module, as the library does, and
# Wine's own texts (the property sheet's Cancel) are English too. MORVEK_LOCALE=en_US.UTF-8 runs it under that
# locale whole, its ANSI code page (1252) too: there the plug-in takes its English language module MorvekENU.dll
# (e.g. MORVEK_LOCALE=en_US.UTF-8 scripts/screenshot.sh out.png document-properties).
#
# MODULE is a path on this machine (e.g. build/windows/settingsui/MorvekUI.dll). Needs the windows build
# (MORVEK_BUILD_DIR, default build/) and the display packages: MORVEK_WITH_DISPLAY=1 scripts/setup-deps.sh.
# Wine runs in its own prefix (wineprefix-display in the build folder), apart from the tests' headless one.
set -euo pipefail
usage() {
    echo "usage: screenshot.sh OUT.png sample-sheet|sample-dialog|dialog|pages|tool|sheet|settings|document-properties ..." >&2
    exit 2
}
[ $# -ge 2 ] || usage
# The absolute path of a file argument ($2) in a folder that is there; a folder argument ($3 = folder) must be
# there itself. Ends the script with 2 otherwise, before anything is built or started.
absolute() { # what, path, [folder]
    local folder
    if [ "${3:-}" = folder ]; then
        folder="$(cd "$2" 2>/dev/null && pwd)" || { echo "screenshot: $1 $2: no such folder" >&2; exit 2; }
        echo "$folder"
        return
    fi
    folder="$(cd "$(dirname "$2")" 2>/dev/null && pwd)" ||
        { echo "screenshot: $1 $2: no folder $(dirname "$2")" >&2; exit 2; }
    echo "$folder/$(basename "$2")"
}
out="$(absolute OUT.png "$1")"
shift
args=("$@")
case "${args[0]}" in
sheet | settings)
    [ ${#args[@]} -ge 2 ] || { echo "usage: screenshot.sh OUT.png ${args[0]} PAGEINFO ..." >&2; exit 2; }
    args[1]="$(absolute PAGEINFO "${args[1]}")"
    if [ "${args[0]}" = settings ] && [ ${#args[@]} -ge 3 ]; then
        args[2]="$(absolute PROFILEFOLDER "${args[2]}" folder)"
    fi ;;
dialog | pages)
    [ ${#args[@]} -eq 3 ] || { echo "usage: screenshot.sh OUT.png ${args[0]} MODULE ID" >&2; exit 2; }
    args[1]="$(absolute MODULE "${args[1]}")" ;;
esac
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/.." && pwd)"
build="${MORVEK_BUILD_DIR:-$src/build}/windows"
for tool in Xvfb xvfb-run import wine; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: run MORVEK_WITH_DISPLAY=1 scripts/setup-deps.sh as root" >&2
        exit 1
    }
done
[ -f "$build/CMakeCache.txt" ] || { echo "no windows build in $build: run scripts/build.sh windows" >&2; exit 1; }
viewer_target=uiview
if [ "${args[0]}" = document-properties ]; then
    viewer_target=driverhost
fi
if [ "${args[0]}" = tool ]; then
    [ ${#args[@]} -ge 3 ] || { echo "usage: screenshot.sh OUT.png tool TARGET ARGS..." >&2; exit 2; }
    viewer_target="${args[1]}"
    args=("${args[@]:2}")
fi
MORVEK_QUIET=1 "$here/build.sh" windows --target "$viewer_target"
viewer="$(find "$build" -name "$viewer_target.exe" -type f -print -quit)"
[ -n "$viewer" ] || { echo "no $viewer_target.exe in $build" >&2; exit 1; }

MORVEK_KEEP_DISPLAY=1
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
export WINEPREFIX="$build/wineprefix-display"
# A run under another code page (MORVEK_LOCALE) makes Wine set the font substitutes back to its own, and the
# English dialogs' "MS Shell Dlg" would then end in a fixed-pitch face: the set-up puts the dialogs' faces back
# when they are gone (morvek_wine_init), so every picture is drawn with the same faces.
if [ -f "$WINEPREFIX/system.reg" ] && ! grep -qa '^"MS Shell Dlg"="IPAPGothic"' "$WINEPREFIX/system.reg"; then
    rm -f "$WINEPREFIX/.morvek-fonts"
fi
morvek_wine_init
morvek_wine_set_graphics x11
# No window manager runs under Xvfb: Wine draws the caption and frame itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w

if [ "${args[0]}" = sheet ] || [ "${args[0]}" = settings ]; then
    MORVEK_QUIET=1 "$here/build.sh" windows --target settingsview
    viewer="$build/settingsui/settingsview.exe"
    args[1]="$(winepath -w "${args[1]}")"
    if [ "${args[0]}" = settings ] && [ ${#args[@]} -ge 3 ]; then
        args[2]="$(winepath -w "${args[2]}")"
    fi
    wineserver -w # the viewer's session must start under the X server, not under this winepath's
fi
if [ "${args[0]}" = dialog ] || [ "${args[0]}" = pages ]; then
    args[1]="$(winepath -w "${args[1]}")"
    wineserver -w # the Wine processes started outside the X server must be gone before the viewer starts
fi

if [ "${args[0]}" = document-properties ]; then
    # The stand-in's printer with the sample description and the settings library's page information in its
    # driver folder (the arguments of scripts/document-properties.sh), the sheet only, waiting for a person.
    files="$build/document-properties"
    mkdir -p "$files"
    win() { winepath -w "$1" 2>/dev/null; }
    # Under an English locale the page shows the sample job's name in ASCII, as an English user's would be.
    job_options="$src/data/host/sample_job.txt"
    if [ -n "${MORVEK_LOCALE:-}" ]; then
        job_options="$files/sample_job_en.txt"
        LC_ALL=C sed 's/^JobName=.*/JobName=Monthly report/' "$src/data/host/sample_job.txt" > "$job_options"
    fi
    args=(print --install-printer --printer "${args[1]:-Morvek Document Properties}"
        --printer-options "$(win "$src/data/host/sample_printer.txt")"
        --job-options "$(win "$job_options")"
        --ppd "$(win "$src/data/host/sample_printer.ppd")"
        --document-properties --sheet-only
        --page-information "$(win "$src/data/pageinfo")"
        --driver-file "$(win "$build/settingsui/MorvekUIENU.dll")"
        --driver-file "$(win "$src/data/host/Morvek_def")"
        --output "$(win "$files/picture.ps")")
    wineserver -w
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/run.sh" <<'EOF'
#!/usr/bin/env bash
# Inside Xvfb: start the viewer, wait until its window is drawn, grab it, end the viewer. xvfb-run runs this even
# when no X server could be started (it gives up after ten displays, the last without a server): the server is up
# when its lock file names a live process, and then this marks it ($started) before anything else.
set -u
out="$1"; ready="$2"; started="$3"; viewer="$4"; shift 4
display="${DISPLAY#:}"
{ read -r server <"/tmp/.X${display%%.*}-lock" && kill -0 $server; } 2>/dev/null || exit 1
: >"$started"
# A viewer started while Wine's session on the new display is still coming up can fail to make its window
# and end at once: start it again, a few times.
# The user's interface language: Wine takes it from LC_MESSAGES (the code page stays LC_CTYPE's).
language=()
if [ -n "${MORVEK_UI_LOCALE:-}" ]; then
    language=(env -u LC_ALL LANG="$LC_ALL" LC_MESSAGES="$MORVEK_UI_LOCALE")
fi
if [ -n "${MORVEK_LOCALE:-}" ]; then
    language=(env LC_ALL="$MORVEK_LOCALE")
fi
for attempt in 1 2 3 4; do
    "${language[@]}" wine "$viewer" --ready "$(winepath -w "$ready")" --seconds 600 "$@" &
    pid=$!
    # The viewer writes the file once its window is drawn; the count only guards against a viewer that hangs
    # (five minutes, far beyond what a loaded machine takes). A viewer still running then is ended: its own
    # guard is a timer of its message loop, which a hung viewer never reaches.
    for _ in $(seq 1 3000); do
        [ -s "$ready" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$ready" ] && break
    if kill -0 "$pid" 2>/dev/null; then
        echo "screenshot: the viewer showed no window in five minutes; ending it" >&2
        kill "$pid" 2>/dev/null
        wineserver -k 2>/dev/null
        wait "$pid" 2>/dev/null
        break
    fi
    wait "$pid" 2>/dev/null
    sleep 2
done
status=1
if [ -s "$ready" ]; then
    sleep 1 # let the last paint reach the screen
    read -r left top width height < "$ready"
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$out" && status=0
else
    echo "screenshot: the viewer showed no window" >&2
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null # gone before the next run starts its own
exit $status
EOF
chmod +x "$work/run.sh"
status=0
xvfb-run -a -e "$work/xvfb-errors" -s "-screen 0 1280x1024x24" "$work/run.sh" "$out" "$work/ready" "$work/started" \
    "$viewer" "${args[@]}" || status=$?
if [ ! -e "$work/started" ]; then
    echo "screenshot: no X server could be started (Xvfb said: $(sort -u "$work/xvfb-errors" | head -n 5 | tr '\n' ' '))" >&2
    exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
echo "$out"
