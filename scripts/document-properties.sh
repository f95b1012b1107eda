#!/usr/bin/env bash
# Opens the driver's document properties with the plug-in's page through the driver stand-in (driverhost.exe)
# under Wine, then prints the sample job with the DEVMODE they leave and names the PostScript file.
#
#   scripts/document-properties.sh [--sheet-script FILE] [--printer NAME] [--input FILE.ps]
#                                  [--job-options FILE] [--output FILE.ps]
#
# Without --sheet-script the sheet opens on your display ($DISPLAY, a desktop you can see) and you act in
# it: the page "Quillon RS" with the favorites, the job name, colour mode, printer mode and
# spool option, and "詳細設定..." for the settings window of MorvekUI.dll. OK prints the job with what you
# chose; Cancel prints it with the document's settings as they were. With --sheet-script FILE the steps of the
# file act in place of a person, with no display needed (the steps: host/src/win/DocumentSheet.h).
#
#   1. installs what is missing (scripts/setup-deps.sh; the display packages too when a display is used) and
#      builds the windows build;
#   2. starts Wine: for a display in the build's display prefix (wineprefix-display) with Wine's X11 driver,
#      for a script in the build's headless prefix;
#   3. driverhost adds the printer (default "Morvek Document Properties") to Wine's spooler with Wine's
#      PostScript driver and the plug-ins as its driver files, the IC-card settings of
#      data/host/sample_printer.txt as its defaults, and in its driver folder the settings window's page
#      information of the driver folder (data/pageinfo/POptUI_PageInfo_Printer_Morvek..., made by
#      scripts/make_driver_pageinfo.py) and the defaults file of the "標準" preset (data/host/Morvek_def);
#      builds the job's DEVMODE from data/host/sample_job.txt, shows the document properties over the
#      features of data/host/sample_printer.ppd and prints data/host/sample_input.ps.
# MORVEK_BUILD_DIR (default build/) holds the build folders; the output goes to
# <build>/document-properties/job.ps unless --output names another file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/.." && pwd)"
root="${MORVEK_BUILD_DIR:-$src/build}"
export MORVEK_BUILD_DIR="$root"

usage() {
    sed -n '5,6p' "$0" | sed 's/^# *//' >&2
    exit 2
}
# The absolute path of an argument's file ($2), in a folder that is there; an input ($3 = input) must be there too.
absolute() { # option, path, input|output
    local folder
    folder="$(cd "$(dirname "$2")" 2>/dev/null && pwd)" ||
        { echo "document-properties: $1 $2: no folder $(dirname "$2")" >&2; exit 2; }
    [ "$3" = output ] || [ -f "$2" ] || { echo "document-properties: $1 $2: no such file" >&2; exit 2; }
    echo "$folder/$(basename "$2")"
}
script="" printer="Morvek Document Properties" output=""
input="$src/data/host/sample_input.ps" job_options="$src/data/host/sample_job.txt"
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || usage
    case "$1" in
    --sheet-script) script="$(absolute --sheet-script "$2" input)" ;;
    --printer) printer="$2" ;;
    --input) input="$(absolute --input "$2" input)" ;;
    --job-options) job_options="$(absolute --job-options "$2" input)" ;;
    --output) output="$(absolute --output "$2" output)" ;;
    *) usage ;;
    esac
    shift 2
done
if [ -z "$script" ] && [ -z "${DISPLAY:-}" ]; then
    echo "no display: set DISPLAY to a desktop you can see and act on, or act by script with --sheet-script FILE" >&2
    exit 2
fi

if [ -z "$script" ]; then
    MORVEK_WITH_DISPLAY=1 "$here/setup-deps.sh"
else
    "$here/setup-deps.sh"
fi
echo "== building the windows build"
MORVEK_QUIET=1 "$here/build.sh" windows

build="$root/windows"
work="$root/document-properties"
mkdir -p "$work"
[ -n "$output" ] || output="$work/job.ps"
rm -f "$output"

if [ -z "$script" ]; then
    MORVEK_KEEP_DISPLAY=1
fi
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
if [ -z "$script" ]; then
    export WINEPREFIX="$build/wineprefix-display"
    morvek_wine_init
    morvek_wine_set_graphics x11
    wineserver -w # the server of that change must be gone before the persistent one starts
else
    morvek_wine_init
fi
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
trap morvek_wine_stop EXIT

win() { winepath -w "$1" 2>/dev/null; }

args=(print --install-printer --printer "$printer"
    --printer-options "$(win "$src/data/host/sample_printer.txt")"
    --job-options "$(win "$job_options")"
    --input "$(win "$input")"
    --ppd "$(win "$src/data/host/sample_printer.ppd")"
    --document-properties
    --page-information "$(win "$src/data/pageinfo")"
    --driver-file "$(win "$build/settingsui/MorvekUIENU.dll")"
    --driver-file "$(win "$src/data/host/Morvek_def")"
    --output "$(win "$output")")
if [ -n "$script" ]; then
    args+=(--sheet-script "$(win "$script")")
    echo "== the document properties of \"$printer\", acted by $script"
else
    echo "== the document properties of \"$printer\" on display $DISPLAY: choose, then OK (or Cancel)"
fi
# driverhost reports in the code page of its texts (CP932).
set +e
wine "$build/bin/driverhost.exe" "${args[@]}" </dev/null 2>&1 |
    while IFS= read -r line; do printf '%s\n' "$line" | { iconv -f CP932 -t UTF-8 -c 2>/dev/null || cat; }; done
status=${PIPESTATUS[0]}
set -e

if [ ! -s "$output" ]; then
    echo "the job wrote no output (driverhost exit code $status)" >&2
    exit 1
fi
echo
echo "== the page's three settings as the driver wrote them, and the job options (texts are CP932)"
if ! grep -a -E '^(%%BeginFeature: \*(ColorModel|QVPrinterMode|QVSpoolOption) |%QV_PrintOption: (JobName|SpecificJobName) |%%PrintOption: Comment )' \
    "$output" | { iconv -f CP932 -t UTF-8 2>/dev/null || cat; }; then
    echo "document-properties: the output holds neither the page's settings nor the job options (no such line" \
        "in $output)" >&2
    exit 1
fi
echo
echo "Output file: $output"
exit "$status"
