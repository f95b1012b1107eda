#!/usr/bin/env python3
"""Draws the icons of the image quality page (32-bit with alpha) and writes them as .ico files beside this
script: sharpness16189.ico and sharpness16194.ico (32 x 32, the weak and strong ends of the sharpness slider: a
soft-edged and a crisp-edged dark disc with a light highlight) and glossnote19516.ico (16 x 16, the mark of the
gloss note: a blue disc with a white "i"). Run from anywhere; the outputs are committed."""
import math
import os

from icofile import write_ico

HERE = os.path.dirname(os.path.abspath(__file__))


def disc(n, radius, soft, colour, highlight):
    """A disc centred in an n x n image; `soft` is the width of its blurred rim in pixels (0: crisp, with a
    dark outline)."""
    px = [[(0, 0, 0, 0)] * n for _ in range(n)]
    c = (n - 1) / 2.0
    for y in range(n):
        for x in range(n):
            d = math.hypot(x - c, y - c)
            if soft > 0:
                a = max(0.0, min(1.0, (radius - d) / soft + 0.5))
            else:
                a = 1.0 if d <= radius else 0.0
            if a <= 0:
                continue
            r, g, b = colour
            if soft == 0 and d > radius - 1.5:
                r, g, b = (20, 20, 20)
            hd = math.hypot(x - (c - radius / 3), y - (c - radius / 3))
            if hd < radius / 3.5:
                t = 1 - hd / (radius / 3.5)
                if soft > 0:
                    t *= 0.6
                r, g, b = (int(r + (highlight[0] - r) * t), int(g + (highlight[1] - g) * t),
                           int(b + (highlight[2] - b) * t))
            px[y][x] = (r, g, b, int(255 * a))
    return px


def info_mark():
    n = 16
    px = disc(n, 7.2, 0, (40, 100, 200), (40, 100, 200))
    white = (255, 255, 255, 255)
    for y in (3, 4):
        for x in (7, 8):
            px[y][x] = white
    for y in range(6, 13):
        for x in (7, 8):
            px[y][x] = white
    for x in (6, 7, 8, 9):
        px[12][x] = white
    return px




write_ico(os.path.join(HERE, "sharpness16189.ico"), disc(32, 11, 6, (70, 70, 70), (230, 230, 230)))
write_ico(os.path.join(HERE, "sharpness16194.ico"), disc(32, 11, 0, (70, 70, 70), (250, 250, 250)))
write_ico(os.path.join(HERE, "glossnote19516.ico"), info_mark())
