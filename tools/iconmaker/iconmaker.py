#!/usr/bin/env python3
"""Draws the program's icon: a white ship over a wave on a rounded square with the app's diagonal
blue gradient (0xFF018ED3 top left to 0xFF46B0BF bottom right).

    iconmaker.py OUT.ico            all sizes of the executable's icon (256 stored as PNG)
    iconmaker.py --png SIZE OUT.png one size as a PNG, to look at

Standard library only.
"""

import math
import struct
import sys
import zlib

ICON_SIZES = (16, 24, 32, 48, 64, 72, 96, 128, 256)
PNG_SIZES = (256,)  # stored compressed; the rest as 32-bit bitmaps

GRADIENT_START = (0x01, 0x8E, 0xD3)
GRADIENT_END = (0x46, 0xB0, 0xBF)

MARGIN = 0.03
CORNER = 0.2


def in_rounded_square(u, v):
    lo, hi = MARGIN, 1.0 - MARGIN
    if u < lo or u > hi or v < lo or v > hi:
        return False
    cx = min(max(u, lo + CORNER), hi - CORNER)
    cy = min(max(v, lo + CORNER), hi - CORNER)
    return (u - cx) ** 2 + (v - cy) ** 2 <= CORNER * CORNER


def in_triangle(u, v, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])

    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def in_ship(u, v):
    # Hull: a deck line with a raised bow on the right, tapering to the keel.
    if 0.58 <= v <= 0.69:
        t = (v - 0.58) / 0.11
        left = 0.20 + 0.10 * t
        right = 0.82 - 0.12 * t
        if left <= u <= right:
            return True
    # Mast.
    if 0.485 <= u <= 0.515 and 0.16 <= v <= 0.58:
        return True
    # Main sail behind the mast and a smaller jib in front of it.
    if in_triangle(u, v, (0.535, 0.18), (0.535, 0.54), (0.76, 0.54)):
        return True
    return in_triangle(u, v, (0.465, 0.26), (0.465, 0.54), (0.27, 0.54))


def in_wave(u, v):
    if not 0.16 <= u <= 0.84:
        return False
    centre = 0.79 + 0.028 * math.sin(2.0 * math.pi * (u - 0.16) / 0.68 * 2.0)
    return abs(v - centre) <= 0.026


def render(size):
    """RGBA rows, top to bottom, of the icon at `size` pixels."""
    samples = 4 if size <= 96 else 3
    step = 1.0 / (size * samples)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            inside = 0
            white = 0
            for sy in range(samples):
                v = (y * samples + sy + 0.5) * step
                for sx in range(samples):
                    u = (x * samples + sx + 0.5) * step
                    if in_rounded_square(u, v):
                        inside += 1
                        if in_ship(u, v) or in_wave(u, v):
                            white += 1
            total = samples * samples
            t = ((x + 0.5) / size + (y + 0.5) / size) / 2.0
            base = [s + (e - s) * t for s, e in zip(GRADIENT_START, GRADIENT_END)]
            if inside == 0:
                row += bytes((0, 0, 0, 0))
                continue
            w = white / inside
            colour = [round(c + (255 - c) * w) for c in base]
            row += bytes((colour[0], colour[1], colour[2], round(255 * inside / total)))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitmap(size, rows):
    """An icon image as a 32-bit DIB: header, BGRA rows bottom-up, then an empty AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            pixels += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(pixels) + bytes(mask_row * size)


def icon(sizes):
    images = []
    for size in sizes:
        rows = render(size)
        images.append((size, png(size, rows) if size in PNG_SIZES else bitmap(size, rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main(argv):
    if len(argv) == 4 and argv[1] == "--png":
        size = int(argv[2])
        with open(argv[3], "wb") as f:
            f.write(png(size, render(size)))
        return 0
    if len(argv) == 2:
        data = icon(ICON_SIZES)
        with open(argv[1], "wb") as f:
            f.write(data)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
