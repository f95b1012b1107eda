#!/usr/bin/env python3
"""Draws the preview of the mixed-size page (PNG 17469, 156 x 216, transparent background) into png/: a
document whose pages come in two sizes of one family, a large page turned sideways over a small upright one,
above the sheets the printer delivers. Run from this folder; the output is committed."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "png")
W, H = 156, 216

EDGE = (90, 90, 90, 255)
PAPER = (255, 255, 255, 255)
SHADOW = (200, 200, 200, 255)
TEXT = (170, 170, 190, 255)
ACCENT = (30, 90, 200, 255)


class Canvas:
    def __init__(self):
        self.px = bytearray(W * H * 4)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(H, y1 + 1)):
            for x in range(max(0, x0), min(W, x1 + 1)):
                i = (y * W + x) * 4
                self.px[i:i + 4] = bytes(c)

    def page(self, x0, y0, w, h, lines=True):
        self.rect(x0 + 3, y0 + 3, x0 + w + 3, y0 + h + 3, SHADOW)
        self.rect(x0, y0, x0 + w, y0 + h, PAPER)
        self.rect(x0, y0, x0 + w, y0, EDGE)
        self.rect(x0, y0 + h, x0 + w, y0 + h, EDGE)
        self.rect(x0, y0, x0, y0 + h, EDGE)
        self.rect(x0 + w, y0, x0 + w, y0 + h, EDGE)
        if lines:
            for y in range(y0 + 8, y0 + h - 6, 6):
                self.rect(x0 + 6, y, x0 + w - 6 - (y % 4) * 3, y + 1, TEXT)

    def arrow_down(self, x, y0, y1):
        self.rect(x - 2, y0, x + 2, y1 - 8, ACCENT)
        for d in range(9):
            self.rect(x - 8 + d, y1 - 8 + d, x + 8 - d, y1 - 8 + d, ACCENT)

    def save(self, number):
        raw = b"".join(b"\0" + bytes(self.px[y * W * 4:(y + 1) * W * 4]) for y in range(H))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, f"{number}.png"), "wb") as f:
            f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    c = Canvas()
    # The document: a large page sideways, a small page upright (half its area).
    c.page(8, 8, 84, 60)
    c.page(100, 8, 42, 60)
    c.arrow_down(78, 84, 116)
    # What is delivered: the pages in one stack, the large one folded to the small one's size.
    c.page(46, 128, 60, 80, lines=False)
    c.page(52, 122, 60, 80)
    c.save(17469)


if __name__ == "__main__":
    main()
