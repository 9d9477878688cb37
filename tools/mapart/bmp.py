# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes pictures as 24-bit uncompressed BMP files."""

import struct

HEADER_SIZE = 14 + 40
PIXELS_PER_METRE = 2835


def bmp_bytes(picture):
    """Rows of (red, green, blue), top first, as a BMP: rows stored bottom-up
    and padded to 4 bytes."""
    height, width = len(picture), len(picture[0])
    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for line in reversed(picture):
        row = bytearray()
        for red, green, blue in line:
            row += bytes((blue, green, red))
        body += row + bytes(stride - len(row))
    file_header = struct.pack("<2sIHHI", b"BM", HEADER_SIZE + len(body), 0, 0, HEADER_SIZE)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body),
                              PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    return file_header + info_header + bytes(body)
