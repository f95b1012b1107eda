#!/usr/bin/env python3
"""Writes the page-information files the pictures of the job information, template information and 1-bit TIFF
basic pages are taken over (not part of the deliverables): the printer's files with rows for some of those
pages (page types 1, 2, 44), which the printer's files do not list, added at the top of the page list.

    scripts/picture_pageinfo.py OUT TYPE...   writes OUT (from data/pageinfo/POptUI_PageInfo_Printer, CP932)
                                              and OUTENU (from ...PrinterENU), the names the viewer reads by
                                              the user's interface language, with the pages of the types

Each added page has an item per control (the option items with the bulk-edit check column's box, cell 24);
every other cell is the format's empty or zero value.
"""
import pathlib
import sys

# (page type, page order, Japanese name, English name, [(control id, option key, check-column box[, control
# kind])]). The job information page's job name is no option item (control kind 100): the check column of the
# build-option mode would push it right alone, away from its label and the job's other fields.
PAGES = [
    (1, 1, "ジョブ情報", "Job Information", [(16569, "", 0, 100)]),
    (2, 2, "情報", "Information", [(16973, "", 0), (16974, "", 0)]),
    # Every control of the page, labels and lines too, in the template's order: the check column of the
    # bulk-edit and template modes pushes each listed control right, so an unlisted one would stay behind.
    (44, 3, "1bitTIFF", "1-bit TIFF", [
        (17132, "", 0), (17133, "", 0),                  # job name
        (17237, "", 0),
        (16584, "OT_COMPO", 1),                          # merge the separations
        (17412, "OBT_DGAINLV", 1),                       # density slider
        (17238, "", 0),
        (16598, "", 0), (16579, "PG_NUMBR", 1), (16580, "", 0), (16581, "", 0),  # copies
        (17239, "", 0),
        (16632, "SP_SPOPT", 1, 1),                       # spool option: the group and its choices
        (16620, "SP_SPOPT", 0), (16621, "SP_SPOPT", 0), (16623, "SP_SPOPT", 0),
        (16583, "OUT_LOCK", 1),                          # job deletion allowed
        (17240, "", 0),
        (16599, "", 0), (16582, "PG_PTRAY", 1),          # paper tray
        (17241, "", 0),
        (16552, "", 0), (16546, "OUT_FACE", 1),          # output face
        (16553, "", 0), (16547, "OUT_TRAY", 1),          # output tray
        (16554, "", 0), (16545, "OUT_OFST", 1),          # offset output
    ]),
]
CELLS = 33


def rows(name, page_type, order, items):
    for number, (control, key, box, *kind) in enumerate(items, 1):
        cells = [""] * CELLS
        cells[0:8] = ["P", name, str(page_type), "0", name, str(order), str(number), str(control)]
        for zero in (9, 12, 13, 14, 15, 16, 17, 25, 26, 27, 28):
            cells[zero] = "0"
        cells[12] = str(kind[0]) if kind else "0"
        cells[19] = "1"  # shown
        cells[21] = key
        cells[22] = "1" if key else "0"
        cells[24] = str(box)
        yield "\t".join(cells)


def write(source, target, english, types):
    text = source.read_bytes()
    if not text.endswith(b"\r\n"):
        text += b"\r\n"
    encoding = "ascii" if english else "cp932"
    for page_type, order, japanese, english_name, items in PAGES:
        if page_type not in types:
            continue
        for row in rows(english_name if english else japanese, page_type, order, items):
            text += row.encode(encoding) + b"\r\n"
    target.write_bytes(text)


def main():
    known = {page[0] for page in PAGES}
    if len(sys.argv) < 3 or not all(arg.isdigit() and int(arg) in known for arg in sys.argv[2:]):
        sys.exit(__doc__)
    types = {int(arg) for arg in sys.argv[2:]}
    data = pathlib.Path(__file__).resolve().parent.parent / "data" / "pageinfo"
    out = pathlib.Path(sys.argv[1])
    write(data / "POptUI_PageInfo_Printer", out, False, types)
    write(data / "POptUI_PageInfo_PrinterENU", out.with_name(out.name + "ENU"), True, types)


if __name__ == "__main__":
    main()
