// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace tk {

// A file shorter than its file header cannot even be read as one.
inline constexpr qsizetype kBitmapFileHeaderSize = 14;

// How many bytes from a BMP file's start IsReadableBitmap looks at: the file
// header and the longest info header (the colour masks that follow a 40-byte
// header lie within them).
inline constexpr qsizetype kBitmapHeadersSize = kBitmapFileHeaderSize + 124;

// Whether Qt's BMP decoder may be given a file of fileSize bytes that begins
// with start (its first kBitmapHeadersSize bytes, or all of it if shorter).
// It may when the file
//   begins with "BM" and holds an info header of 12, 40, 52, 56, 108 or 124
//   bytes, whole, of the size the header itself declares;
//   declares a positive width, a height other than zero (negative is
//   top-down) and at most 16 Mi pixels, which the decoder holds at four
//   bytes each (64 MiB);
//   is uncompressed, bit fields, RLE8 or RLE4;
//   holds the pixels where the decoder reads them, after the colour masks,
//   the colour table and the declared pixel offset: every row when
//   uncompressed or bit fields, at least one byte of run-length data.
bool IsReadableBitmap(const QByteArray &start, qint64 fileSize);

} // namespace tk
