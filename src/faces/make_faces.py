#!/usr/bin/env python3
"""Writes face1.bmp ... face6.bmp next to this script.

The bitmaps are committed; run this again only when a face has to change.
"""

import struct
from pathlib import Path

WIDTH = 167
HEIGHT = 168
ROW_BYTES = 504  # 167 * 3 = 501, padded up to a multiple of 4

# Black run per row of a pip, top to bottom, centred in a 36 x 35 box.
PIP_WIDTH = 36
PIP_RUNS = [6, 14, 18, 20, 24, 26, 28, 28, 30, 32, 32, 34, 34, 34, 34,
            36, 36, 36, 36, 36,
            34, 34, 34, 34, 32, 32, 30, 28, 28, 26, 24, 20, 18, 14, 6]

# Top-left corner (column, row) of each pip box. Deliberately uneven: the
# faces must stay as drawn, so do not tidy these onto a grid.
FACES = {
    1: [(63, 64)],
    2: [(16, 18), (112, 112)],
    3: [(16, 18), (64, 66), (112, 112)],
    4: [(16, 18), (110, 18), (20, 110), (112, 112)],
    5: [(15, 18), (110, 18), (63, 63), (20, 110), (112, 112)],
    6: [(15, 18), (110, 18), (18, 66), (110, 66), (20, 110), (112, 112)],
}

WHITE = b"\xff\xff\xff"
BLACK = b"\x00\x00\x00"


def draw(pips):
    """Returns the face as rows of booleans (True = black), top row first."""
    grid = [[False] * WIDTH for _ in range(HEIGHT)]
    for left, top in pips:
        for dy, run in enumerate(PIP_RUNS):
            start = left + (PIP_WIDTH - run) // 2
            for x in range(start, start + run):
                grid[top + dy][x] = True
    return grid


def to_bmp(grid):
    pixels = bytearray()
    for row in reversed(grid):  # BMP with positive height stores the bottom row first
        for black in row:
            pixels += BLACK if black else WHITE
        pixels += bytes(ROW_BYTES - 3 * WIDTH)
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0,
                              len(pixels), 0, 0, 0, 0)
    return file_header + info_header + bytes(pixels)


def main():
    here = Path(__file__).resolve().parent
    for number, pips in FACES.items():
        (here / f"face{number}.bmp").write_bytes(to_bmp(draw(pips)))


if __name__ == "__main__":
    main()
