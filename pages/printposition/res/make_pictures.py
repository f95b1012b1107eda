#!/usr/bin/env python3
"""Draws the pictures of the print position pages (PNG, transparent background) into png/: the paper with
its X and Y axes marked - and + (16200), the same with + only from the top left corner (16219, the 1-bit TIFF
page), a printed document with the axes (16199) and the arrow of the paper's output direction (16198).
Run from this folder; the outputs are committed."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "png")

# 5 x 7 glyphs of the marks drawn on the axes.
GLYPHS = {
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
}

BLACK = (40, 40, 40, 255)
GREY = (130, 130, 130, 255)
PAPER = (255, 255, 255, 255)
BLUE = (30, 90, 200, 255)
RED = (200, 40, 40, 255)
TEXT = (170, 170, 190, 255)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0, c)
        self.rect(x0, y1, x1, y1, c)
        self.rect(x0, y0, x0, y1, c)
        self.rect(x1, y0, x1, y1, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                                  y + row * scale + scale - 1, c)
            x += 6 * scale

    def arrow_right(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)
        for d in range(1, 5):
            self.rect(x1 - d, y - d, x1 - d, y + d, c)

    def arrow_down(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)
        for d in range(1, 5):
            self.rect(x - d, y1 - d, x + d, y1 - d, c)

    def arrow_up(self, x, y0, y1, c, half=8):
        self.rect(x - 3, y0 + half, x + 3, y1, c)
        for d in range(half + 1):
            self.rect(x - d, y0 + d, x + d, y0 + d, c)

    def save(self, number):
        raw = b"".join(b"\0" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, f"{number}.png"), "wb") as f:
            f.write(png)


W, H = 104, 140
SX0, SY0, SX1, SY1 = 14, 14, 96, 132  # the sheet


def sheet(c, lines=False):
    c.rect(SX0 + 3, SY0 + 3, SX1 + 3, SY1 + 3, (200, 200, 200, 255))  # shadow
    c.rect(SX0, SY0, SX1, SY1, PAPER)
    c.frame(SX0, SY0, SX1, SY1, GREY)
    if lines:
        for y in range(SY0 + 16, SY1 - 10, 8):
            c.rect(SX0 + 10, y, SX1 - 10 - (y % 3) * 6, y + 2, TEXT)


def centred_axes(c):
    cx, cy = (SX0 + SX1) // 2, (SY0 + SY1) // 2
    c.arrow_right(SX0 + 6, SX1 - 6, cy, BLUE)
    c.arrow_down(cx, SY0 + 6, SY1 - 6, RED)
    c.text(SX0 + 6, cy - 10, "-", BLUE)
    c.text(SX1 - 12, cy - 10, "+", BLUE)
    c.text(SX1 - 22, cy + 4, "X", BLUE)
    c.text(cx + 4, SY0 + 4, "-", RED)
    c.text(cx + 4, SY1 - 14, "+", RED)
    c.text(cx - 10, SY1 - 22, "Y", RED)


def corner_axes(c):
    x0, y0 = SX0 + 6, SY0 + 6
    c.arrow_right(x0, SX1 - 6, y0, BLUE)
    c.arrow_down(x0, y0, SY1 - 6, RED)
    c.text(SX1 - 12, y0 + 4, "+", BLUE)
    c.text(SX1 - 22, y0 + 14, "X", BLUE)
    c.text(x0 + 4, SY1 - 14, "+", RED)
    c.text(x0 + 12, SY1 - 22, "Y", RED)


def main():
    os.makedirs(OUT, exist_ok=True)
    paper = Canvas(W, H)
    sheet(paper)
    centred_axes(paper)
    paper.save(16200)

    positive = Canvas(W, H)
    sheet(positive)
    corner_axes(positive)
    positive.save(16219)

    document = Canvas(W, H)
    sheet(document, lines=True)
    centred_axes(document)
    document.save(16199)

    arrow = Canvas(24, 44)
    arrow.arrow_up(12, 2, 42, BLACK, half=10)
    arrow.save(16198)


if __name__ == "__main__":
    main()
