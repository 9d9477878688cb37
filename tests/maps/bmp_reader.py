# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the map pictures: 360 x 180, 24-bit uncompressed, rows bottom-up."""

import struct

WIDTH, HEIGHT = 360, 180
HEADER_SIZE = 14 + 40
STRIDE = WIDTH * 3


class Picture:
    def __init__(self, data):
        signature, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
        info = struct.unpack_from("<IiiHHI", data, 14)
        expected = (40, WIDTH, HEIGHT, 1, 24, 0)
        if signature != b"BM" or offset != HEADER_SIZE or info != expected:
            raise ValueError(f"not a {WIDTH} x {HEIGHT} 24-bit uncompressed BMP: {info}")
        if size != len(data) or len(data) != HEADER_SIZE + STRIDE * HEIGHT:
            raise ValueError(f"file size {len(data)} does not match the header")
        self.data = data

    @classmethod
    def read(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def pixel(self, column, row):
        """(red, green, blue) of the pixel, row 0 at the top."""
        start = HEADER_SIZE + (HEIGHT - 1 - row) * STRIDE + column * 3
        blue, green, red = self.data[start:start + 3]
        return red, green, blue

    def colours(self):
        return {self.pixel(c, r) for r in range(HEIGHT) for c in range(WIDTH)}
