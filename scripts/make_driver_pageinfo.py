#!/usr/bin/env python3
"""Writes the page-information files of the printer's driver folder, which the settings window reads when the
plug-in's page opens it, from the printer's files and the plug-in's exchange tables; run it again after either
changes (the outputs are committed, and driverui_session_tests fails while one is not what this script writes).

    scripts/make_driver_pageinfo.py [--root DIR]            writes the eight files into DIR/data/pageinfo
    scripts/make_driver_pageinfo.py [--root DIR] --check    writes nothing; lists each file that differs from
                                                            what it would write (exit code 1), else exit 0

Inputs (under the source root): data/pageinfo/POptUI_PageInfo_Printer (CP932) and its English set
...PrinterENU, and plugin_2000/driverui/src/SettingExchangeTables.cpp, whose two tables name every option the
plug-in carries between the settings window and the job (a PPD keyword of the driver or a field of the private
DEVMODE part). Outputs: the four names the settings library builds for the driver folder (the host program
being the shell or the management console, or any other program: "_disable"; Windows 6.2 or later: "_W8")
and the English twin of each ("ENU" appended):

    POptUI_PageInfo_Printer_Morvek          POptUI_PageInfo_Printer_Morvek_disable
    POptUI_PageInfo_Printer_Morvek_W8       POptUI_PageInfo_Printer_Morvek_W8_disable

Each is the printer's file, byte for byte, but for these cells of its rows (a comment line on top names the
source):
  - cell 19 (visibility) of a row whose option the plug-in cannot carry (with the rows that belong to such an
    option without a key of their own, COMPANIONS): 0 (left out) for the options of jobs that never come from
    the driver (DECISION_GROUPS below); 2 (shown disabled, with the value the settings hold) for every other one,
    the driver's own settings among them (their labels and ranges, which no row names, stay on the page), and
    also one that a row added to the printer's file later names. A row the printer's file hides (0) stays
    hidden; one it leaves to the dialog template (3, the set-up does not offer it) is left out.
  - cell 5 (page order) of every row of a page none of whose option rows is left enabled: 0, so the page is
    not listed at all (a page of disabled rows only offers nothing).
The decisions are the same for the two hosts (FILES: the printer's defaults opened from the shell or the
management console, and a document's settings opened from an application): each reason below holds for both.
docs/document-properties.md lists the rows and the reasons.
"""
import argparse
import pathlib
import re
import sys

PRINTER = "data/pageinfo/POptUI_PageInfo_Printer"
EXCHANGE = "plugin_2000/driverui/src/SettingExchangeTables.cpp"
ENGLISH = "ENU"

# The driver files: name, and whether an application opens it (the other ones: the printer's defaults).
FILES = [
    ("POptUI_PageInfo_Printer_Morvek", False),
    ("POptUI_PageInfo_Printer_Morvek_W8", False),
    ("POptUI_PageInfo_Printer_Morvek_disable", True),
    ("POptUI_PageInfo_Printer_Morvek_W8_disable", True),
]

# Cell 19: hidden, shown disabled, left to the dialog template.
HIDDEN, DISABLED, TEMPLATE = b"0", b"2", b"3"

# The options the plug-in cannot carry, in groups: (decision for an application, decision for the printer's
# defaults, reason, keys). A key it cannot carry that no group names is shown disabled ("no path to the job").
SHOW_DISABLED, LEAVE_OUT = "disabled", "left out"
DECISION_GROUPS = [
    (SHOW_DISABLED, SHOW_DISABLED,
     "the driver's own setting: the application's print dialog and the driver's own pages set it, and the "
     "driver writes it into the job as its own feature (copies, collate, duplex, paper source, pages to "
     "print); its labels and notes, which no row names, stay on the page",
     ("PG_NUMBR", "OUT_COLT", "OUT_BOTH", "PG_PTRAY", "PG_RANGE", "PG_RTEXT")),
    (SHOW_DISABLED, SHOW_DISABLED,
     "no path to the job: the printer features of the paper size change (QVChgPageSize, QVPageFitSize, "
     "QVPagePrintOnCenter) stand in the driver's group of printer features, which the plug-in hides, and no "
     "standard setting of the driver sets them; the job carries what the driver holds for them",
     ("PG_PSIZE", "PG_CSIZX", "PG_CSIZY", "PG_FITTN", "PG_CENTR")),
    (LEAVE_OUT, LEAVE_OUT, "applies to jobs that never come from the driver (PDF files, e-mail printing)",
     ("PG_PDFTS", "OUT_PMLI")),
]
DECISIONS = {key: (application, printer) for application, printer, _, keys in DECISION_GROUPS for key in keys}
# Rows without an option key that stand or fall with an option the plug-in cannot carry:
# (page type, control id) -> key. The box of the copies would let the copies' edit be typed in.
COMPANIONS = {
    (36, 16581): "PG_NUMBR",  # "部数を指定する"
    (3, 16581): "PG_NUMBR",
}

CELLS = 33
CELL_TYPE, CELL_PATH, CELL_ORDER, CELL_CONTROL, CELL_VISIBILITY, CELL_KEY = 2, 4, 5, 7, 19, 21
TABLE = re.compile(r"(?:KeywordExchangeTable|SessionItemTable)\{\{(.*?)\}\};", re.S)
KEY = re.compile(r'"([A-Z][A-Z0-9_]*)"')


def carried_keys(root):
    """The option keys of the plug-in's two exchange tables."""
    source = (root / EXCHANGE).read_text(encoding="utf-8")
    tables = TABLE.findall(source)
    if len(tables) != 2:
        sys.exit(f"{EXCHANGE}: the two exchange tables were not found")
    return {key for table in tables for key in KEY.findall(table)}


def number(cell):
    match = re.match(rb"\s*([+-]?\d+)", cell)
    return int(match.group(1)) if match else 0


def data_rows(lines):
    """(line index, cells) of each data row of 33 cells or more."""
    for index, line in enumerate(lines):
        cells = line.split(b"\t")
        if cells[0] != b"#" and len(cells) >= CELLS:
            yield index, cells


def decide(cells, carried, application):
    """The visibility cell of a row in a driver file."""
    visibility = cells[CELL_VISIBILITY]
    key = cells[CELL_KEY].decode("ascii")
    companion = COMPANIONS.get((number(cells[CELL_TYPE]), number(cells[CELL_CONTROL])))
    if companion is not None:
        key = companion
    if not key or key in carried or visibility == HIDDEN:
        return visibility
    decision = DECISIONS.get(key, (SHOW_DISABLED, SHOW_DISABLED))[0 if application else 1]
    return HIDDEN if decision == LEAVE_OUT or visibility == TEMPLATE else DISABLED


def driver_file(text, carried, application, source_name):
    """The driver file made from the printer's file `text` (bytes)."""
    lines = text.split(b"\r\n")
    rows = list(data_rows(lines))
    for index, cells in rows:
        cells[CELL_VISIBILITY] = decide(cells, carried, application)
        lines[index] = b"\t".join(cells)
    # Pages without an option row left enabled, by page type (0..45; the rows of one type form one page).
    offers, has_options = set(), set()
    for _, cells in rows:
        page = number(cells[CELL_TYPE])
        if cells[CELL_KEY]:
            has_options.add(page)
            if cells[CELL_VISIBILITY] not in (HIDDEN, DISABLED):
                offers.add(page)
    for index, cells in rows:
        if number(cells[CELL_TYPE]) in has_options - offers:
            cells[CELL_ORDER] = b"0"
            lines[index] = b"\t".join(cells)
    host = "an application" if application else "the shell or the management console (the printer's defaults)"
    note = (f"#\tMade by scripts/make_driver_pageinfo.py from {source_name} for the settings window opened from "
            f"{host}: options the plug-in cannot carry are left out or disabled. Do not edit.")
    return note.encode("ascii") + b"\r\n" + b"\r\n".join(lines)


def outputs(root):
    carried = carried_keys(root)
    for suffix in ("", ENGLISH):
        source = root / (PRINTER + suffix)
        text = source.read_bytes()
        for name, application in FILES:
            yield root / "data" / "pageinfo" / (name + suffix), driver_file(text, carried, application,
                                                                           source.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parent.parent))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    stale = []
    for path, text in outputs(root):
        if args.check:
            if not path.exists() or path.read_bytes() != text:
                stale.append(path)
        else:
            path.write_bytes(text)
    for path in stale:
        print(f"{path}: not current; run scripts/make_driver_pageinfo.py")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
