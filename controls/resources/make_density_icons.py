#!/usr/bin/env python3
"""Draws the two end icons of the 1-bit TIFF basic page's density slider (24 x 24, the size the slider shows them at; 32-bit with alpha) and
writes them beside this script: density19124.ico (lighter: a sheet with a sparse light-grey dot screen) and
density19125.ico (darker: the same sheet with a dense near-black screen). Run from anywhere; the outputs are
committed."""
import os

from icofile import write_ico

HERE = os.path.dirname(os.path.abspath(__file__))
N = 24


def sheet(ink, step):
    """A white sheet with a folded corner and a dot screen of colour `ink` every `step` pixels."""
    clear = (0, 0, 0, 0)
    px = [[clear] * N for _ in range(N)]
    left, top, right, bottom, fold = 4, 1, 19, 22, 5
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - (right - fold) > y - top:  # the cut corner
                continue
            edge = x in (left, right) or y in (top, bottom) or x - (right - fold) == y - top
            px[y][x] = (60, 60, 60, 255) if edge else (255, 255, 255, 255)
    for y in range(top + 2, bottom - 1):
        for x in range(left + 2, right - 1):
            if px[y][x] == (255, 255, 255, 255) and (x - left) % step < (step + 1) // 2 \
                    and (y - top) % step < (step + 1) // 2:
                px[y][x] = ink + (255,)
    return px




write_ico(os.path.join(HERE, "density19124.ico"), sheet((170, 170, 170), 4))
write_ico(os.path.join(HERE, "density19125.ico"), sheet((30, 30, 30), 2))
