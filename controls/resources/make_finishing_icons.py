#!/usr/bin/env python3
"""Draws the two finishing icons of the output page (16 x 16, 32-bit with alpha) and writes them as .ico files
beside this script: trimming16213.ico (a sheet with its cut edge and a blade) and squarefold16214.ico (a
saddle-stitched booklet seen from the spine, pressed square). Run from anywhere; the outputs are committed."""
import os

from icofile import write_ico

HERE = os.path.dirname(os.path.abspath(__file__))
N = 16
INK = (60, 60, 60, 255)
PAPER = (255, 255, 255, 255)
CUT = (200, 40, 40, 255)
NONE = (0, 0, 0, 0)


def blank():
    return [[NONE] * N for _ in range(N)]


def rect(px, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = c


def outline(px, x0, y0, x1, y1, c):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = c
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = c


def trimming():
    px = blank()
    rect(px, 2, 1, 11, 14, PAPER)
    outline(px, 2, 1, 11, 14, INK)
    for y in range(0, 16, 2):  # the cut line beside the sheet
        px[y][13] = CUT
    rect(px, 12, 6, 15, 8, INK)  # the blade
    return px


def square_fold():
    px = blank()
    rect(px, 1, 3, 14, 12, PAPER)
    outline(px, 1, 3, 14, 12, INK)
    rect(px, 6, 3, 9, 12, (210, 210, 210, 255))  # the flat spine
    outline(px, 6, 3, 9, 12, INK)
    for x in (1, 14):
        px[2][x] = px[13][x] = NONE
    return px




write_ico(os.path.join(HERE, "trimming16213.ico"), trimming())
write_ico(os.path.join(HERE, "squarefold16214.ico"), square_fold())
