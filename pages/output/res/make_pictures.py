#!/usr/bin/env python3
"""Draws the finishing preview pictures of the output page (transparent PNG layers, 280 x 160) and writes
OutputPictures.rc, which lists them as "PNG" resources. Run from this folder; the outputs are committed.

Layers overlay one another: a frame, the paper (flat or folded), staple marks, punch holes; an information
symbol for a combination that cannot be made; a summary picture per perfect-binding kind."""
import os
import struct
import zlib

W, H = 280, 160
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "png")


class Canvas:
    def __init__(self):
        self.px = bytearray(W * H * 4)

    def put(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            i = (y * W + x) * 4
            self.px[i:i + 4] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t - 1, c)
        self.rect(x0, y1 - t + 1, x1, y1, c)
        self.rect(x0, y0, x0 + t - 1, y1, c)
        self.rect(x1 - t + 1, y0, x1, y1, c)

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def dashed_v(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            if (y // 4) % 2 == 0:
                self.put(x, y, c)

    def save(self, number):
        raw = b"".join(b"\0" + bytes(self.px[y * W * 4:(y + 1) * W * 4]) for y in range(H))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, f"{number}.png"), "wb") as f:
            f.write(png)


GREY = (120, 120, 120, 255)
LIGHT = (248, 248, 248, 255)
EDGE = (60, 60, 60, 255)
PAPER = (255, 255, 255, 255)
INSIDE = (222, 236, 255, 255)   # printed on the inside of a fold
OUTSIDE = (255, 244, 214, 255)  # printed on the outside
STAPLE = (40, 40, 40, 255)
HOLE = (90, 90, 90, 255)
BLUE = (40, 100, 200, 255)
WHITE = (255, 255, 255, 255)
SPINE = (150, 60, 40, 255)

# The two sheets: portrait and landscape (pixel rectangles, inclusive).
PORTRAIT = (40, 22, 124, 140)
LANDSCAPE = (150, 44, 262, 122)
SHEETS = (PORTRAIT, LANDSCAPE)

pictures = {}


def picture(number):
    def register(fn):
        pictures[number] = fn
        return fn
    return register


def sheet(c, r, fill=PAPER):
    c.rect(*r, fill)
    c.frame(*r, EDGE)


@picture(16080)
def _frame(c):
    c.rect(0, 0, W - 1, H - 1, LIGHT)
    c.frame(0, 0, W - 1, H - 1, GREY)


@picture(16201)
def _information(c):
    c.disc(140, 80, 34, BLUE)
    c.disc(140, 62, 5, WHITE)
    c.rect(136, 72, 144, 100, WHITE)


@picture(16112)
def _flat(c):
    for r in SHEETS:
        sheet(c, r)


def folded(lines, fill, z=False):
    def draw(c):
        for (x0, y0, x1, y1) in SHEETS:
            sheet(c, (x0, y0, x1, y1), fill)
            for part in lines:
                x = x0 + round((x1 - x0) * part)
                c.dashed_v(x, y0 + 1, y1 - 1, EDGE)
            if z:  # a zig-zag above the sheet marks the Z fold
                for i in range(12):
                    c.put(x0 + 4 + i, y0 - 6 + abs(6 - i), EDGE)
    return draw


for number, lines, fill, z in [(16108, [0.5], INSIDE, False), (16109, [0.5], OUTSIDE, False),
                               (16110, [1 / 3, 2 / 3], INSIDE, False), (16111, [1 / 3, 2 / 3], OUTSIDE, False),
                               (16115, [0.25, 0.75], INSIDE, False), (16107, [0.25, 0.75], OUTSIDE, False),
                               (16114, [0.5, 0.75], PAPER, True), (16113, [0.25, 0.5], PAPER, True),
                               (16182, [0.5], PAPER, False)]:
    pictures[number] = folded(lines, fill, z)


def at(r, fx, fy):
    x0, y0, x1, y1 = r
    return x0 + round((x1 - x0) * fx), y0 + round((y1 - y0) * fy)


def staple_mark(c, x, y, vertical):
    if vertical:
        c.rect(x - 1, y - 5, x + 1, y + 5, STAPLE)
    else:
        c.rect(x - 5, y - 1, x + 5, y + 1, STAPLE)


# Staple marks as (fraction x, fraction y, vertical) on each sheet.
E = 0.1  # inset from an edge
STAPLE_SPOTS = {
    "top_left": [(E, E, False)], "top_right": [(1 - E, E, False)],
    "bottom_left": [(E, 1 - E, False)], "bottom_right": [(1 - E, 1 - E, False)],
    "top2": [(0.3, E, False), (0.7, E, False)], "bottom2": [(0.3, 1 - E, False), (0.7, 1 - E, False)],
    "left2": [(E, 0.3, True), (E, 0.7, True)], "right2": [(1 - E, 0.3, True), (1 - E, 0.7, True)],
    "saddle": [(0.5, 0.3, True), (0.5, 0.7, True)],
    "centre_top": [(0.5, E, False)], "centre_bottom": [(0.5, 1 - E, False)],
    "centre_left": [(E, 0.5, True)], "centre_right": [(1 - E, 0.5, True)],
    "top4": [(f, E, False) for f in (0.2, 0.4, 0.6, 0.8)],
    "bottom4": [(f, 1 - E, False) for f in (0.2, 0.4, 0.6, 0.8)],
    "left4": [(E, f, True) for f in (0.2, 0.4, 0.6, 0.8)],
    "right4": [(1 - E, f, True) for f in (0.2, 0.4, 0.6, 0.8)],
}


def staples(kind):
    def draw(c):
        for r in SHEETS:
            for fx, fy, vertical in STAPLE_SPOTS[kind]:
                staple_mark(c, *at(r, fx, fy), vertical)
    return draw


for flat, zfold, kind in [(16132, 16159, "top_left"), (None, 16158, "top_left"), (16133, 16160, "top_right"),
                          (16137, 16164, "bottom_left"), (16138, 16202, "bottom_right"),
                          (None, 16166, "bottom_right"), (16131, 16157, "top2"), (16136, 16163, "bottom2"),
                          (16141, 16169, "left2"), (16144, 16172, "right2"), (16128, None, "saddle"),
                          (16129, 16173, "centre_top"), (16134, 16161, "centre_bottom"),
                          (16139, 16167, "centre_left"), (16142, 16170, "centre_right"), (16130, 16174, "top4"),
                          (16135, 16162, "bottom4"), (16140, 16168, "left4"), (16143, 16171, "right4")]:
    for number in (flat, zfold):
        if number is not None:
            pictures[number] = staples(kind)


def holes(side, count):
    def draw(c):
        for r in SHEETS:
            spots = [(i + 1) / (count + 1) for i in range(count)]
            for f in spots:
                fx, fy = {"left": (0.06, f), "right": (0.94, f), "top": (f, 0.06), "bottom": (f, 0.94)}[side]
                c.disc(*at(r, fx, fy), 3, HOLE)
    return draw


for side, ids in [("left", (16127, 16117, 16116, 16149, 16151, 16150)),
                  ("right", (16118, 16120, 16119, 16152, 16154, 16153)),
                  ("top", (16121, 16123, 16122, 16155, 16145, 16156)),
                  ("bottom", (16124, 16126, 16125, 16146, 16148, 16147))]:
    for number, count in zip(ids, (2, 4, 3, 2, 4, 3)):
        pictures[number] = holes(side, count)


def binding(side, covers):
    """A bound book seen from the front: the spine on `side`, covers drawn as thick edges."""
    def draw(c):
        r = (90, 24, 190, 136)
        sheet(c, r)
        x0, y0, x1, y1 = r
        spine = {"Left": (x0, y0, x0 + 9, y1), "Right": (x1 - 9, y0, x1, y1),
                 "Top": (x0, y0, x1, y0 + 9), "Bottom": (x0, y1 - 9, x1, y1)}[side]
        c.rect(*spine, SPINE)
        if covers in ("Both", "Outside"):
            c.frame(x0 - 4, y0 - 4, x1 + 4, y1 + 4, BLUE, 2)
        if covers in ("Both", "Inside"):
            c.frame(x0 + 14, y0 + 14, x1 - 14, y1 - 14, BLUE, 2)
    return draw


for number, side, covers in [(16227, "Left", "Both"), (16230, "Left", "Outside"), (16228, "Left", "Inside"),
                             (16229, "Left", "None"), (16231, "Right", "Both"), (16234, "Right", "Outside"),
                             (16232, "Right", "Inside"), (16233, "Right", "None"), (16235, "Top", "Both"),
                             (16222, "Top", "Outside"), (16236, "Top", "Inside"), (16237, "Top", "None"),
                             (16223, "Bottom", "Both"), (16226, "Bottom", "Outside"),
                             (16224, "Bottom", "Inside"), (16225, "Bottom", "None")]:
    pictures[number] = binding(side, covers)


@picture(16238)
def _trim(c):
    sheet(c, (90, 24, 190, 136))
    for x in range(80, 201):
        if (x // 4) % 2 == 0:
            c.put(x, 128, (200, 40, 40, 255))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for number, draw in sorted(pictures.items()):
        canvas = Canvas()
        draw(canvas)
        canvas.save(number)
    with open(os.path.join(HERE, "OutputPictures.rc"), "w") as f:
        f.write("// The finishing preview pictures of the output page (made by make_pictures.py).\n")
        for number in sorted(pictures):
            f.write(f'{number} PNG "png/{number}.png"\n')
