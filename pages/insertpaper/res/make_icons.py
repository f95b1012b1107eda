#!/usr/bin/env python3
"""Draws the section icons of the inserted paper page (16 x 16, 32-bit with alpha): a sheet slid between two
sets (60049), a sheet on top of a stack (60050, the start of the job), a sheet under a stack (19115, the end
of the job) and an information mark (19116). Each is written as the two resources an icon is made of, the
image (N.icon, an RT_ICON named N) and its directory (N.group, an RT_GROUP_ICON named N that points at that
image), so that the resource script names the image ids itself: windres numbers the images of ICON
statements from 1 in every script, and those numbers clash when the scripts are linked into one module.
Run from this folder; the outputs are committed."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
N = 16
CLEAR = (0, 0, 0, 0)
EDGE = (90, 90, 90, 255)
SHEET = (255, 255, 255, 255)
INSERT = (40, 120, 220, 255)
INFO = (30, 90, 200, 255)


def blank():
    return [[CLEAR] * N for _ in range(N)]


def rect(px, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = c


def sheet(px, y, c):
    rect(px, 2, y, 13, y + 1, c)
    rect(px, 2, y, 2, y + 1, EDGE)
    rect(px, 13, y, 13, y + 1, EDGE)


def stack(px, y0, y1):
    rect(px, 2, y0, 13, y1, SHEET)
    for y in range(y0, y1 + 1, 2):
        rect(px, 2, y, 13, y, EDGE)
    rect(px, 2, y0, 2, y1, EDGE)
    rect(px, 13, y0, 13, y1, EDGE)


def save(px, number):
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask_row = 4  # 16 bits, padded to 32
    mask = bytes(mask_row * N)
    header = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    group = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHIH", N, N, 0, 0, 1, 32, len(image), number)
    with open(os.path.join(HERE, f"{number}.icon"), "wb") as f:
        f.write(image)
    with open(os.path.join(HERE, f"{number}.group"), "wb") as f:
        f.write(group)


def main():
    between = blank()
    stack(between, 1, 5)
    sheet(between, 7, INSERT)
    stack(between, 10, 14)
    save(between, 60049)

    start = blank()
    sheet(start, 2, INSERT)
    stack(start, 6, 14)
    save(start, 60050)

    end = blank()
    stack(end, 1, 9)
    sheet(end, 12, INSERT)
    save(end, 19115)

    info = blank()
    for y in range(N):
        for x in range(N):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                info[y][x] = INFO
    rect(info, 7, 3, 8, 4, SHEET)
    rect(info, 7, 6, 8, 12, SHEET)
    save(info, 19116)


if __name__ == "__main__":
    main()
