#!/usr/bin/env python3
"""Draws the pictures of the layout-mode pages and writes their resource scripts; run from anywhere, the
outputs are committed.

- Booklet page (png/ beside this script, Pictures.rc): the preview layers 16081-16104 (280 x 160, transparent,
  drawn over the output page's frame 16080): one booklet, or two for sub-booklets, bound on the right or the
  left, saddle-stitched (two staples on the spine), saddle-folded (the fold marked on the spine) or neither,
  with a catalog cover (the catalog symbol and item lines) when catalog printing is on; and the catalog symbol
  16197 (24 x 16) beside its check box.
- Imposition page (../../imposition/res): 16078 and 16079 (100 x 60): a sheet with two imposed pages, with
  and without page numbers.
- Repeat print page (../../repeat/res): the state pictures 16105/16175 (every image upright / every second
  turned by 180 degrees) and 16106/16176 (images packed at the origin / spread evenly), 32 x 32. They are PNG
  pictures, not icon resources: the icon images of icon groups compiled from separate scripts share their
  numbers, so an icon group of a second script would show another script's image."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PAGES = os.path.dirname(os.path.dirname(HERE))

NONE = (0, 0, 0, 0)
INK = (60, 60, 60, 255)
PAPER = (255, 255, 255, 255)
SHADE = (225, 225, 225, 255)
SPINE = (90, 110, 160, 255)
STAPLE = (30, 30, 30, 255)
FOLD = (200, 60, 40, 255)
LINES = (150, 170, 210, 255)
TAG = (230, 140, 30, 255)
NUMBER = (200, 40, 40, 255)
IMAGE = (70, 130, 200, 255)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[NONE] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def png(self, path):
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


# 3 x 5 digits for the page numbers.
DIGITS = {"1": ["010", "110", "010", "010", "111"], "2": ["111", "001", "111", "100", "111"],
          "3": ["111", "001", "111", "001", "111"], "4": ["101", "101", "111", "001", "001"]}


def digit(c, x, y, d, colour, scale=2):
    for row, bits in enumerate(DIGITS[d]):
        for col, bit in enumerate(bits):
            if bit == "1":
                c.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1,
                       colour)


def catalog_symbol(c, x, y):
    """An open catalog: two pages with item lines and a tag (24 x 16)."""
    c.rect(x, y + 1, x + 23, y + 15, PAPER)
    c.frame(x, y + 1, x + 11, y + 15, INK)
    c.frame(x + 12, y + 1, x + 23, y + 15, INK)
    for row in range(4, 14, 3):
        c.rect(x + 2, y + row, x + 9, y + row, LINES)
        c.rect(x + 14, y + row, x + 21, y + row, LINES)
    c.rect(x + 16, y, x + 21, y + 3, TAG)


def booklet(c, x, y, w, h, binding, saddle, catalog):
    """A closed booklet seen from the front; binding 1 has its spine on the right, 2 on the left."""
    for depth in (6, 3):  # the sheets inside show beside the cover, away from the spine
        dx = -depth if binding == 1 else depth
        c.rect(x + dx, y + depth, x + w + dx, y + h + depth, SHADE)
        c.frame(x + dx, y + depth, x + w + dx, y + h + depth, INK)
    c.rect(x, y, x + w, y + h, PAPER)
    c.frame(x, y, x + w, y + h, INK)
    sx = x + w - 5 if binding == 1 else x
    c.rect(sx, y, sx + 5, y + h, SPINE)
    c.frame(sx, y, sx + 5, y + h, INK)
    if saddle == 1:
        for fy in (y + h // 4, y + 3 * h // 4):
            c.rect(sx + 1, fy - 5, sx + 4, fy + 5, STAPLE)
    elif saddle == 2:
        for fy in range(y + 2, y + h - 1, 6):
            c.rect(sx + 2, fy, sx + 3, fy + 3, FOLD)
    if catalog:
        inner = x + 10 if binding == 1 else x + 14
        catalog_symbol(c, inner, y + 10)
        for row in range(y + 34, y + h - 8, 8):
            c.rect(inner, row, inner + w - 28, row + 1, LINES)
    else:
        inner = x + 10 if binding == 1 else x + 14
        c.rect(inner, y + 12, inner + w - 28, y + 18, LINES)  # the title


def booklet_picture(binding, division, saddle, catalog):
    c = Canvas(280, 160)
    if division == 0:
        booklet(c, 100, 22, 80, 112, binding, saddle, catalog)
    else:
        booklet(c, 52, 30, 70, 100, binding, saddle, catalog)
        booklet(c, 160, 30, 70, 100, binding, saddle, catalog)
    return c


BOOKLET_PICTURES = {  # (binding, division, saddle, catalog): id, as the booklet page's table
    (1, 0, 0, 0): 16095, (1, 0, 0, 1): 16096, (1, 0, 1, 0): 16097, (1, 0, 1, 1): 16098, (1, 0, 2, 0): 16093,
    (1, 0, 2, 1): 16094, (1, 1, 0, 0): 16101, (1, 1, 0, 1): 16102, (1, 1, 1, 0): 16103, (1, 1, 1, 1): 16104,
    (1, 1, 2, 0): 16099, (1, 1, 2, 1): 16100, (2, 0, 0, 0): 16083, (2, 0, 0, 1): 16084, (2, 0, 1, 0): 16085,
    (2, 0, 1, 1): 16086, (2, 0, 2, 0): 16081, (2, 0, 2, 1): 16082, (2, 1, 0, 0): 16089, (2, 1, 0, 1): 16090,
    (2, 1, 1, 0): 16091, (2, 1, 1, 1): 16092, (2, 1, 2, 0): 16087, (2, 1, 2, 1): 16088,
}


def imposition_picture(numbers):
    c = Canvas(100, 60)
    c.rect(2, 2, 97, 57, PAPER)
    c.frame(2, 2, 97, 57, INK)
    for i, x in enumerate((7, 52)):
        c.rect(x, 7, x + 40, 52, SHADE)
        c.frame(x, 7, x + 40, 52, INK)
        for row in range(12, 38, 5):
            c.rect(x + 4, row, x + 36, row + 1, LINES)
        if numbers:
            digit(c, x + 18, 42, str(i + 1), NUMBER)
    return c


def letter_f(c, x, y, turned):
    """An upright F (or turned by 180 degrees) as the image of one document page, 10 x 12."""
    cells = [(0, r) for r in range(12)] + [(i, 0) for i in range(8)] + [(i, 5) for i in range(6)]
    for (dx, dy) in cells:
        for t in range(2):
            px, py = (x + dx + t, y + dy) if not turned else (x + 9 - dx - t, y + 11 - dy)
            c.put(px, py, IMAGE)


def repeat_rotation(turned):
    c = Canvas(32, 32)
    c.rect(1, 4, 30, 27, PAPER)
    c.frame(1, 4, 30, 27, INK)
    letter_f(c, 4, 10, False)
    letter_f(c, 18, 10, turned)
    return c


def repeat_margins(even):
    c = Canvas(32, 32)
    c.rect(1, 4, 30, 27, PAPER)
    c.frame(1, 4, 30, 27, INK)
    spots = ((6, 9), (18, 9), (6, 18), (18, 18)) if even else ((3, 7), (12, 7), (3, 15), (12, 15))
    for (x, y) in spots:
        c.rect(x, y, x + 7, y + 5, IMAGE)
    return c


def write_rc(path, title, entries):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"// {title} (made by pages/booklet/res/make_pictures.py).\n")
        for number, kind, name in entries:
            f.write(f'{number} {kind} "{name}"\n')


def main():
    booklet_entries = []
    for key, number in sorted(BOOKLET_PICTURES.items(), key=lambda item: item[1]):
        booklet_picture(*key).png(os.path.join(HERE, "png", f"{number}.png"))
        booklet_entries.append((number, "PNG", f"png/{number}.png"))
    symbol = Canvas(24, 16)
    catalog_symbol(symbol, 0, 0)
    symbol.png(os.path.join(HERE, "png", "16197.png"))
    booklet_entries.append((16197, "PNG", "png/16197.png"))
    write_rc(os.path.join(HERE, "Pictures.rc"), "The pictures of the booklet page", booklet_entries)

    imposition = os.path.join(PAGES, "imposition", "res")
    imposition_picture(True).png(os.path.join(imposition, "png", "16078.png"))
    imposition_picture(False).png(os.path.join(imposition, "png", "16079.png"))
    write_rc(os.path.join(imposition, "Pictures.rc"), "The pictures of the imposition page",
             [(16078, "PNG", "png/16078.png"), (16079, "PNG", "png/16079.png")])

    repeat = os.path.join(PAGES, "repeat", "res")
    icons = [(16105, repeat_rotation(False)), (16175, repeat_rotation(True)), (16106, repeat_margins(False)),
             (16176, repeat_margins(True))]
    for number, canvas in icons:
        canvas.png(os.path.join(repeat, "png", f"{number}.png"))
    write_rc(os.path.join(repeat, "Pictures.rc"), "The state pictures of the repeat print page",
             [(number, "PNG", f"png/{number}.png") for number, _ in icons])


if __name__ == "__main__":
    main()
