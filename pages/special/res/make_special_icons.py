#!/usr/bin/env python3
"""Draws the icons of the special pages page and the special-pages editor (32 x 32, 32-bit with alpha) and
writes them as raw icon resources beside this script (see ICONS): the front cover, the back cover and the inserted sheets of the
page, and the five tool bar commands of the editor (add slip sheet, add exception page, edit, delete, delete
all). Run from anywhere; the outputs are committed."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
N = 32
INK = (60, 60, 60, 255)
PAPER = (255, 255, 255, 255)
COVER = (70, 110, 190, 255)
SLIP = (240, 190, 60, 255)
EXCEPT = (90, 170, 90, 255)
RED = (200, 40, 40, 255)
PEN = (120, 80, 40, 255)
NONE = (0, 0, 0, 0)


def blank():
    return [[NONE] * N for _ in range(N)]


def rect(px, x0, y0, x1, y1, c):
    for y in range(max(y0, 0), min(y1, N - 1) + 1):
        for x in range(max(x0, 0), min(x1, N - 1) + 1):
            px[y][x] = c


def outline(px, x0, y0, x1, y1, c):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = c
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = c


def sheet(px, x0, y0, x1, y1, fill):
    rect(px, x0, y0, x1, y1, fill)
    outline(px, x0, y0, x1, y1, INK)


def stack(px, fill_top):
    for i in (6, 3):
        sheet(px, 4 + i, 2 + i, 22 + i, 26 + i - 2, PAPER)
    sheet(px, 4, 2, 22, 26, fill_top)


def lines(px, x0, x1, ys):
    for y in ys:
        rect(px, x0, y, x1, y, INK)


def front_cover():
    px = blank()
    stack(px, COVER)
    rect(px, 8, 8, 18, 10, PAPER)
    return px


def back_cover():
    px = blank()
    for i in (0, 3):
        sheet(px, 4 + i, 2 + i, 22 + i, 26 + i - 2, PAPER)
    sheet(px, 10, 8, 28, 30, COVER)
    return px


def inserted_sheets():
    px = blank()
    sheet(px, 3, 2, 21, 24, PAPER)
    lines(px, 6, 18, (7, 11, 15))
    sheet(px, 8, 9, 28, 18, SLIP)
    sheet(px, 11, 13, 29, 30, EXCEPT)
    return px


def add_slip():
    px = blank()
    sheet(px, 3, 3, 21, 27, PAPER)
    lines(px, 6, 18, (8, 12, 20, 24))
    rect(px, 1, 15, 25, 17, SLIP)
    outline(px, 1, 14, 25, 18, INK)
    plus(px)
    return px


def add_exception():
    px = blank()
    sheet(px, 3, 3, 21, 27, EXCEPT)
    lines(px, 6, 18, (8, 12, 16, 20))
    plus(px)
    return px


def plus(px):
    rect(px, 20, 24, 30, 26, RED)
    rect(px, 24, 20, 26, 30, RED)


def edit():
    px = blank()
    sheet(px, 3, 3, 21, 27, PAPER)
    lines(px, 6, 18, (8, 12, 16))
    for i in range(14):  # a pencil across the sheet
        rect(px, 14 + i - 1, 27 - i - 1, 14 + i + 1, 27 - i + 1, PEN)
    rect(px, 12, 27, 13, 28, INK)
    return px


def cross(px, cx, cy, r):
    for i in range(-r, r + 1):
        rect(px, cx + i - 1, cy + i - 1, cx + i + 1, cy + i + 1, RED)
        rect(px, cx + i - 1, cy - i - 1, cx + i + 1, cy - i + 1, RED)


def delete():
    px = blank()
    sheet(px, 3, 3, 21, 27, PAPER)
    lines(px, 6, 18, (8, 12, 16))
    cross(px, 23, 23, 6)
    return px


def delete_all():
    px = blank()
    for i in (6, 3, 0):
        sheet(px, 2 + i, 2 + i, 18 + i, 22 + i, PAPER)
    cross(px, 23, 23, 6)
    return px


def icon_image(px):
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask = b""
    for row in reversed(px):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (N - 1 - x)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


# Each icon is written as its two raw resources: the image (type RT_ICON) under an image id of this module's
# own range, and the icon directory (type RT_GROUP_ICON) that names it. Icons compiled from .ico files number
# their images from 1 in every resource script, so the images of two scripts linked into one module would
# take one another's place.
ICONS = (("front_cover", front_cover, 38101), ("back_cover", back_cover, 38102),
         ("inserted_sheets", inserted_sheets, 38103), ("add_slip_sheet", add_slip, 38104),
         ("add_exception_page", add_exception, 38105), ("edit", edit, 38106), ("delete", delete, 38107),
         ("delete_all", delete_all, 38108))
for old in os.listdir(HERE):
    if old.endswith(".ico"):
        os.remove(os.path.join(HERE, old))
for name, drawing, image_id in ICONS:
    image = icon_image(drawing())
    with open(os.path.join(HERE, name + ".image"), "wb") as f:
        f.write(image)
    with open(os.path.join(HERE, name + ".group"), "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHIH", N, N, 0, 0, 1, 32, len(image), image_id))
