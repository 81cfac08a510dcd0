#!/usr/bin/env python3
"""Draws a palette and the colour maps that vintarex made of it as strips.

Usage: colormap_strips.py OUT.png PALETTE.map INCLUDE.inc [INCLUDE.inc ...]

The first strip shows the palette's colours 1 to 255 and 1 again, in the
order a colour map runs through them; each further strip shows the first
color_map of an include file, interpolated the way POV-Ray does. Needs only
Python's standard library.
"""
import re
import struct
import sys
import zlib

WIDTH = 512
STRIP = 40
GAP = 8


def palette_colours(path):
    rows = []
    for line in open(path, encoding="latin-1"):
        numbers = re.findall(r"[-+]?\d*\.?\d+", line)[:3]
        rows.append([float(n) for n in numbers] + [0.0] * (3 - len(numbers)))
    rows += [[0.0, 0.0, 0.0]] * (256 - len(rows))
    order = rows[1:256] + [rows[1]]
    return [[min(1.0, max(0.0, c / 252)) for c in row] for row in order]


def map_colours(path):
    text = open(path).read()
    nodes = [
        (float(p), [float(r), float(g), float(b)])
        for p, r, g, b in re.findall(
            r"\[ (\S+) color rgbf < (\S+), (\S+), (\S+), 0 > \]", text)
    ]
    colours = []
    for i in range(256):
        at = i / 255
        k = 1
        while k + 1 < len(nodes) and nodes[k][0] < at:
            k += 1
        (p0, c0), (p1, c1) = nodes[k - 1], nodes[k]
        t = 0 if p1 == p0 else min(1.0, max(0.0, (at - p0) / (p1 - p0)))
        colours.append([min(1.0, max(0.0, a + t * (b - a))) for a, b in zip(c0, c1)])
    return colours


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", WIDTH, len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out, palette, includes = sys.argv[1], sys.argv[2], sys.argv[3:]
    strips = [palette_colours(palette)] + [map_colours(p) for p in includes]
    rows = []
    for n, colours in enumerate(strips):
        if n:
            rows += [[255] * (3 * WIDTH)] * GAP
        line = []
        for x in range(WIDTH):
            line += [round(255 * c) for c in colours[x * 256 // WIDTH]]
        rows += [line] * STRIP
    write_png(out, rows)


if __name__ == "__main__":
    main()
