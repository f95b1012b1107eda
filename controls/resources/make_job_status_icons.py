#!/usr/bin/env python3
"""Draws the status icons of the job information page (32 x 32, 32-bit colour with alpha) and writes
them as jobstatus<id>.ico beside this script. Run from anywhere; the outputs are committed.

Each icon is a rounded tile with one or two short words in a 3 x 5 pixel font drawn twice as large, or a
small picture: a computer linked to a printer, a page grid with a pencil."""
import os

from icofile import write_ico

S = 32
HERE = os.path.dirname(os.path.abspath(__file__))

FONT = {
    "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"],
    "D": ["110", "101", "101", "101", "110"],
    "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"],
    "I": ["111", "010", "010", "010", "111"],
    "L": ["100", "100", "100", "100", "111"],
    "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"],
    "V": ["101", "101", "101", "101", "010"],
}


class Icon:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * S for _ in range(S)]

    def put(self, x, y, c):
        if 0 <= x < S and 0 <= y < S:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0, c)
        self.rect(x0, y1, x1, y1, c)
        self.rect(x0, y0, x0, y1, c)
        self.rect(x1, y0, x1, y1, c)

    def tile(self, fill, edge):
        self.rect(1, 1, S - 2, S - 2, fill)
        self.frame(1, 1, S - 2, S - 2, edge)
        for x, y in ((1, 1), (S - 2, 1), (1, S - 2), (S - 2, S - 2)):
            self.put(x, y, (0, 0, 0, 0))

    def word(self, text, y, c, scale=2):
        width = len(text) * 4 * scale - scale
        x = (S - width) // 2
        for ch in text:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                                  y + row * scale + scale - 1, c)
            x += 4 * scale

    def save(self, number):
        write_ico(os.path.join(HERE, f"jobstatus{number}.ico"), self.px)


WHITE = (255, 255, 255, 255)
DARK = (40, 44, 60, 255)
BLUE = (40, 90, 170, 255)
RED = (190, 40, 40, 255)
GREEN = (30, 120, 60, 255)
GREY = (110, 110, 110, 255)
PAPER = (250, 250, 250, 255)


def two_words(number, top, bottom, fill, edge, colour_top, colour_bottom):
    icon = Icon()
    icon.tile(fill, edge)
    icon.word(top, 5, colour_top)
    icon.word(bottom, 18, colour_bottom)
    icon.save(number)


def one_word(number, text, fill, edge, colour):
    icon = Icon()
    icon.tile(fill, edge)
    icon.word(text, 11, colour)
    icon.save(number)


two_words(16047, "PS", "PF", PAPER, GREY, BLUE, RED)
two_words(19004, "TIFF", "RIP", PAPER, GREY, GREEN, RED)
two_words(16050, "PDF", "PF", PAPER, GREY, RED, BLUE)
two_words(16221, "PDF", "RIP", PAPER, GREY, RED, DARK)
one_word(19007, "RIP", PAPER, GREY, DARK)
one_word(16217, "PDF", PAPER, GREY, RED)
one_word(16216, "CLR", (225, 240, 250, 255), (120, 160, 190, 255), (40, 90, 130, 255))
one_word(16240, "GLD", (240, 205, 90, 255), (160, 120, 20, 255), (90, 60, 0, 255))
one_word(16239, "SLV", (215, 215, 220, 255), (130, 130, 140, 255), (60, 60, 70, 255))

# A computer linked to a printer.
icon = Icon()
icon.rect(2, 6, 13, 15, DARK)
icon.rect(3, 7, 12, 14, (120, 180, 230, 255))
icon.rect(6, 16, 9, 17, DARK)
icon.rect(3, 18, 12, 19, DARK)
icon.rect(13, 11, 18, 11, BLUE)
icon.rect(13, 12, 18, 12, BLUE)
icon.rect(21, 8, 27, 12, PAPER)
icon.frame(21, 8, 27, 12, GREY)
icon.rect(18, 12, 30, 20, (200, 200, 205, 255))
icon.frame(18, 12, 30, 20, DARK)
icon.rect(21, 21, 27, 26, PAPER)
icon.frame(21, 21, 27, 26, GREY)
icon.rect(27, 14, 28, 15, GREEN)
icon.save(19005)

# A page grid with a pencil.
icon = Icon()
icon.rect(3, 2, 22, 27, PAPER)
icon.frame(3, 2, 22, 27, GREY)
for x in (9, 16):
    icon.rect(x, 2, x, 27, GREY)
for y in (10, 18):
    icon.rect(3, y, 22, y, GREY)
for i in range(12):
    icon.rect(14 + i, 27 - i - 2, 15 + i, 27 - i, (230, 170, 40, 255))
icon.rect(12, 27, 13, 28, DARK)
icon.rect(26, 13, 27, 14, RED)
icon.save(16218)
