#!/usr/bin/env bash
# The main job: prints the sample job through the driver stand-in (driverhost.exe) with the user-interface plug-in
# (Morvek.dll) and the rendering plug-in (Morvekps.dll) under Wine, and names the PostScript file it wrote.
#   1. installs what is missing (scripts/setup-deps.sh) and builds the windows build;
#   2. starts Wine in the build's private prefix (null graphics driver, code page 932);
#   3. driverhost adds the printer "Morvek Sample Printer" to Wine's spooler with the IC-card settings of
#      data/host/sample_printer.txt as its default DEVMODE, builds the job's DEVMODE from
#      data/host/sample_job.txt (default, convert, merge with the printer's) and prints data/host/sample_input.ps.
# MORVEK_BUILD_DIR (default build/) holds the build folders; the output goes to <build>/main-job/sample_job.ps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/.." && pwd)"
root="${MORVEK_BUILD_DIR:-$src/build}"
export MORVEK_BUILD_DIR="$root"

"$here/setup-deps.sh"
echo "== building the windows build"
MORVEK_QUIET=1 "$here/build.sh" windows

build="$root/windows"
out_dir="$root/main-job"
mkdir -p "$out_dir"
output="$(cd "$out_dir" && pwd)/sample_job.ps"
rm -f "$output"

# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
morvek_wine_init
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
trap morvek_wine_stop EXIT

win() { winepath -w "$1" 2>/dev/null; }

echo "== printing the sample job through driverhost.exe, Morvek.dll and Morvekps.dll"
status=0
wine "$build/bin/driverhost.exe" print --install-printer --printer "Morvek Sample Printer" \
    --printer-options "$(win "$src/data/host/sample_printer.txt")" \
    --job-options "$(win "$src/data/host/sample_job.txt")" \
    --input "$(win "$src/data/host/sample_input.ps")" \
    --output "$(win "$output")" </dev/null || status=$?

if [ ! -s "$output" ]; then
    echo "the job wrote no output (driverhost exit code $status)" >&2
    exit 1
fi
echo
echo "== the job options in the document set-up (feature values and option comments; texts are CP932)"
if ! grep -a -E '^(%QV_CharSet: |%QV_BeginInjectOptions|%QV_EndInjectOptions|%%BeginFeature: |%%PrintOption: |%QV_PrintOption: [^ ]+ )' \
    "$output" | { iconv -f CP932 -t UTF-8 2>/dev/null || cat; }; then
    echo "run-main: the output holds no job options (no such line in $output)" >&2
    exit 1
fi
echo
echo "Output file: $output"
exit "$status"
