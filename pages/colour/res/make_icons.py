#!/usr/bin/env python3
"""Draws the icons of the colour pages and writes their resource script; run from anywhere, the outputs are
committed.

- Colour page: the ends of the brightness slider, 16191 (darker: a dim grey sun) and 16190 (brighter: a
  bright sun).
- RGB colour detail page: the left icons of its sliders, 16192 (lightness: a bulb half lit), 16193 (contrast:
  a disc half black, half white) and 16196 (vividness: three overlapping colour discs); and the images of its
  two lists, one per correction: 16205 "しない" (a photo crossed out), 16207 "sRGB" (a screen with the three
  primaries), 16206 "する" (a photo with a tick), 16204 "Adobe RGB(1998)" (a wide gamut triangle over a narrow
  one), 16208 the standard photo correction (a photo with a star), 16210 portrait (a person), 16211 landscape
  (mountains under the sun), 16209 site photo (a building under a crane) and 16203 the user's corrections (a
  person beside three sliders).

Every icon is 24 x 24 pixels, 32-bit with alpha and an AND mask (drawn four times larger and scaled down, so
edges are smooth). icons/<id>.icon holds the icon image as the resource keeps it (the bitmap header, the
colour pixels and the mask); Icons.rc gives each one to the module as an icon image (type 3) and an icon group
(type 14) of the same number. The numbers are written out rather than left to the resource compiler, which
numbers the images of ICON statements from 1 in every script: the images of another script's icons would
stand under the same numbers."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "controls", "resources"))
from icofile import icon_image  # noqa: E402
SIZE = 24
SCALE = 4
N = SIZE * SCALE

CLEAR = (0, 0, 0, 0)
INK = (60, 60, 60, 255)
PAPER = (255, 255, 255, 255)
SKY = (170, 210, 240, 255)
SUN = (250, 190, 40, 255)
DIM = (120, 120, 130, 255)
GRASS = (90, 160, 80, 255)
HILL = (110, 130, 150, 255)
SKIN = (240, 200, 160, 255)
SHIRT = (70, 120, 200, 255)
RED = (225, 60, 50, 255)
GREEN = (60, 170, 70, 255)
BLUE = (50, 100, 220, 255)
TICK = (40, 160, 60, 255)
CROSS = (210, 50, 40, 255)
STAR = (245, 170, 20, 255)
STEEL = (150, 150, 160, 255)
CRANE = (230, 160, 30, 255)


class Canvas:
    """A square of N x N pixels (the icon four times larger), each (r, g, b, a)."""

    def __init__(self):
        self.px = [[CLEAR] * N for _ in range(N)]

    def fill(self, inside, colour):
        """Sets every pixel whose centre, in icon pixels, `inside` accepts."""
        for y in range(N):
            for x in range(N):
                if inside((x + 0.5) / SCALE, (y + 0.5) / SCALE):
                    self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour)

    def frame(self, x0, y0, x1, y1, width, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1 and
                  (x < x0 + width or x > x1 - width or y < y0 + width or y > y1 - width), colour)

    def disc(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r, width, colour):
        self.fill(lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy

        def near(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
        self.fill(near, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            result = False
            for i, (ax, ay) in enumerate(points):
                bx, by = points[i - 1]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    result = not result
            return result
        self.fill(inside, colour)

    def blend(self, inside, colour, alpha):
        """Mixes `colour` over the pixels `inside` accepts, by `alpha` (0 to 1)."""
        for y in range(N):
            for x in range(N):
                if inside((x + 0.5) / SCALE, (y + 0.5) / SCALE):
                    r, g, b, a = self.px[y][x]
                    cr, cg, cb, _ = colour
                    if a == 0:
                        self.px[y][x] = (cr, cg, cb, round(255 * alpha))
                    else:
                        self.px[y][x] = (round(r + (cr - r) * alpha), round(g + (cg - g) * alpha),
                                         round(b + (cb - b) * alpha), a)

    def icon(self):
        """The icon's pixels: each the mean of its SCALE x SCALE block, colours weighted by their alpha."""
        out = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                block = [self.px[y * SCALE + j][x * SCALE + i] for j in range(SCALE) for i in range(SCALE)]
                alpha = sum(p[3] for p in block)
                if alpha == 0:
                    row.append(CLEAR)
                    continue
                row.append(tuple(round(sum(p[k] * p[3] for p in block) / alpha) for k in range(3)) +
                           (round(alpha / len(block)),))
            out.append(row)
        return out


# ---- The pictures


def photo(c, x0=2, y0=4, x1=21, y1=19):
    """A framed photo of hills under a sky."""
    c.rect(x0, y0, x1, y1, SKY)
    c.polygon([(x0, y1), (x0, y1 - 6), (x0 + 6, y1 - 11), (x0 + 11, y1 - 5), (x0 + 14, y1 - 8), (x1, y1 - 3),
               (x1, y1)], GRASS)
    c.disc(x1 - 5, y0 + 4, 2.2, SUN)
    c.frame(x0, y0, x1, y1, 1.2, INK)


def sun(c, cx, cy, r, colour, rays, length):
    c.disc(cx, cy, r, colour)
    for k in range(rays):
        angle = 2 * math.pi * k / rays
        c.line(cx + (r + 2) * math.cos(angle), cy + (r + 2) * math.sin(angle),
               cx + (r + 2 + length) * math.cos(angle), cy + (r + 2 + length) * math.sin(angle), 1.6, colour)


def darker(c):
    sun(c, 12, 12, 4.5, DIM, 8, 2)
    c.disc(12, 12, 3.2, (70, 70, 80, 255))


def brighter(c):
    sun(c, 12, 12, 5.5, SUN, 8, 3)


def lightness(c):
    c.disc(12, 12, 9, INK)
    c.fill(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 7.8 ** 2 and x < 12, (250, 245, 200, 255))
    c.fill(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 7.8 ** 2 and x >= 12, (110, 110, 110, 255))


def contrast(c):
    c.disc(12, 12, 9, INK)
    c.fill(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 7.8 ** 2 and x + y < 24, PAPER)
    c.fill(lambda x, y: (x - 12) ** 2 + (y - 12) ** 2 <= 7.8 ** 2 and x + y >= 24, (20, 20, 20, 255))


def vividness(c):
    for (cx, cy), colour in (((12, 8), RED), ((8, 15), GREEN), ((16, 15), BLUE)):
        c.blend(lambda x, y, cx=cx, cy=cy: (x - cx) ** 2 + (y - cy) ** 2 <= 6 ** 2, colour, 0.75)


def no_correction(c):
    photo(c)
    c.line(4, 4, 20, 20, 2.4, CROSS)
    c.line(20, 4, 4, 20, 2.4, CROSS)


def srgb(c):
    c.rect(3, 3, 20, 16, INK)
    for i, colour in enumerate((RED, GREEN, BLUE)):
        c.rect(5 + i * 5, 5, 8.6 + i * 5, 14, colour)
    c.rect(10, 16, 13, 19, INK)
    c.rect(6, 19, 17, 21, INK)


def correction_on(c):
    photo(c, 2, 2, 19, 16)
    c.disc(17, 17, 6, PAPER)
    c.line(14, 17, 16.5, 19.5, 2.2, TICK)
    c.line(16.5, 19.5, 20.5, 14, 2.2, TICK)


def adobe_rgb(c):
    wide = [(11, 2), (2, 21), (22, 19)]
    narrow = [(12, 8), (6, 18), (18, 17)]
    c.polygon(wide, (120, 200, 120, 255))
    c.polygon(narrow, (200, 120, 200, 255))
    for points in (wide, narrow):
        for i, (ax, ay) in enumerate(points):
            bx, by = points[i - 1]
            c.line(ax, ay, bx, by, 1.1, INK)


def standard_photo(c):
    photo(c, 2, 5, 19, 20)
    points = []
    for k in range(10):
        angle = -math.pi / 2 + math.pi * k / 5
        r = 5.5 if k % 2 == 0 else 2.4
        points.append((17 + r * math.cos(angle), 7 + r * math.sin(angle)))
    c.polygon(points, STAR)


def portrait(c):
    c.rect(2, 2, 21, 21, SKY)
    c.disc(12, 9, 4.5, SKIN)
    c.fill(lambda x, y: ((x - 12) / 8) ** 2 + ((y - 22) / 8) ** 2 <= 1 and y <= 21, SHIRT)
    c.frame(2, 2, 21, 21, 1.2, INK)


def landscape(c):
    c.rect(2, 3, 21, 20, SKY)
    c.disc(16, 8, 3, SUN)
    c.polygon([(2, 20), (2, 15), (8, 7), (14, 16), (17, 13), (21, 18), (21, 20)], HILL)
    c.polygon([(6.5, 9), (8, 7), (9.5, 9)], PAPER)
    c.rect(2, 18, 21, 20, GRASS)
    c.frame(2, 3, 21, 20, 1.2, INK)


def site_photo(c):
    c.rect(2, 3, 21, 20, SKY)
    c.rect(4, 10, 11, 20, STEEL)
    for y in (12, 15, 18):
        for x in (5.5, 8.5):
            c.rect(x, y, x + 1.5, y + 1.2, INK)
    c.line(15, 20, 15, 5, 1.4, CRANE)
    c.line(9, 5, 21, 5, 1.4, CRANE)
    c.line(11, 5, 11, 9, 0.8, INK)
    c.rect(10, 9, 12, 10.5, INK)
    c.rect(2, 19, 21, 20, (150, 120, 80, 255))
    c.frame(2, 3, 21, 20, 1.2, INK)


def user_correction(c):
    c.disc(7, 7, 3.5, SKIN)
    c.fill(lambda x, y: ((x - 7) / 5.5) ** 2 + ((y - 17) / 6) ** 2 <= 1 and y <= 15, SHIRT)
    c.ring(7, 7, 3.5, 0.7, INK)
    for i, knob in enumerate((16, 19, 14.5)):
        y = 6 + i * 6
        c.line(12.5, y, 21.5, y, 1.2, INK)
        c.rect(knob - 1.2, y - 2.2, knob + 1.2, y + 2.2, (RED, GREEN, BLUE)[i])


ICONS = [
    (16191, "the brightness slider's left end: darker", darker),
    (16190, "the brightness slider's right end: brighter", brighter),
    (16192, "the lightness slider", lightness),
    (16193, "the contrast slider", contrast),
    (16196, "the vividness slider", vividness),
    (16205, "no RGB colour correction", no_correction),
    (16207, "sRGB", srgb),
    (16206, "RGB colour correction on", correction_on),
    (16204, "Adobe RGB (1998)", adobe_rgb),
    (16208, "photo correction: standard", standard_photo),
    (16210, "photo correction: portrait", portrait),
    (16211, "photo correction: landscape", landscape),
    (16209, "photo correction: site photo", site_photo),
    (16203, "the user's RGB colour corrections", user_correction),
]


def main():
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    lines = ["// The icons of the colour pages (made by pages/colour/res/make_icons.py): for each number an icon",
             "// image (type 3) and an icon group (type 14) naming that image, 24 x 24, 32-bit with a mask. The",
             "// image numbers are the icons' own, clear of the numbers the resource compiler gives the ICON",
             "// statements of other scripts (1, 2, ...).", ""]
    for number, what, draw in ICONS:
        canvas = Canvas()
        draw(canvas)
        image = icon_image(canvas.icon())
        with open(os.path.join(HERE, "icons", "%d.icon" % number), "wb") as f:
            f.write(image)
        # The group: reserved, type 1 (icon), one entry; the entry: width and height, no palette, one plane,
        # 32 bits, the image's size in bytes and its number.
        lines += ["// %s" % what,
                  "%d 3 \"icons/%d.icon\"" % (number, number),
                  "%d 14" % number,
                  "BEGIN",
                  "    0, 1, 1, 0x%04X, 0, 1, 32, %dL, %d" % (SIZE << 8 | SIZE, len(image), number),
                  "END"]
    with open(os.path.join(HERE, "Icons.rc"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


main()
