#!/usr/bin/env python3
"""Draws two icons of the option pages (32-bit with alpha) and writes them as .ico files beside this script:
warning19122.ico (16 x 16: a yellow triangle with an exclamation mark, shown beside the clear toner page's
special-toner box while the printer's special-toner unit is not ready) and plates16215.ico (24 x 24: two
overlapping ink discs, cyan and magenta, beside the plates of the two-colour press simulation page). Run from
anywhere; the outputs are committed."""
import os

from icofile import write_ico

HERE = os.path.dirname(os.path.abspath(__file__))
NONE = (0, 0, 0, 0)


def warning():
    n = 16
    edge, fill, ink = (120, 90, 0, 255), (250, 200, 30, 255), (20, 20, 20, 255)
    px = [[NONE] * n for _ in range(n)]
    for y in range(1, 15):  # the triangle widens by one pixel each side every second row
        half = (y - 1) // 2 + 1
        for x in range(8 - half, 8 + half):
            px[y][x] = fill
        px[y][8 - half] = px[y][8 + half - 1] = edge
    for x in range(1, 15):
        px[14][x] = edge
    for y in range(5, 10):
        px[y][7] = px[y][8] = ink
    for y in (11, 12):
        px[y][7] = px[y][8] = ink
    return px


def plates():
    n = 24
    cyan, magenta = (0, 160, 220), (220, 0, 120)
    px = [[NONE] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            in_c = (x - 8.5) ** 2 + (y - 11.5) ** 2 <= 49
            in_m = (x - 15.5) ** 2 + (y - 11.5) ** 2 <= 49
            if in_c and in_m:  # the overprint of both inks
                px[y][x] = (0, 0, 150, 255)
            elif in_c:
                px[y][x] = cyan + (255,)
            elif in_m:
                px[y][x] = magenta + (255,)
    return px




write_ico(os.path.join(HERE, "warning19122.ico"), warning())
write_ico(os.path.join(HERE, "plates16215.ico"), plates())
