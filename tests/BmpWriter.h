// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

// The tests' BMP writer, field by field, so that the files under test do not
// come from the code that reads them.

enum Compression : quint32 { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// The value's low bytes, least significant first.
inline QByteArray Le(quint32 value, int bytes)
{
    QByteArray field(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        field[i] = char(value >> (8 * i) & 0xFF);
    return field;
}

inline const QByteArray kRgbMasks = Le(0x00FF0000, 4) + Le(0x0000FF00, 4) + Le(0x000000FF, 4);

struct Header {
    quint32 size = 40;
    qint32 width = 2;
    qint32 height = 2;
    quint16 bitsPerPixel = 32;
    quint32 compression = kUncompressed;
};

inline QByteArray InfoHeader(const Header &header, quint32 coloursUsed)
{
    if (header.size == 12)
        return Le(12, 4) + Le(quint16(header.width), 2) + Le(quint16(header.height), 2) + Le(1, 2) +
               Le(header.bitsPerPixel, 2);
    QByteArray info = Le(header.size, 4) + Le(header.width, 4) + Le(header.height, 4) + Le(1, 2) +
                      Le(header.bitsPerPixel, 2) + Le(header.compression, 4) + Le(0, 4) + Le(2835, 4) + Le(2835, 4) +
                      Le(coloursUsed, 4) + Le(0, 4);
    if (header.size > 40 && header.compression == kBitFields)
        info += kRgbMasks;
    return info.leftJustified(header.size, '\0');
}

// The masks of bit fields follow a 40-byte header; longer ones hold them.
// Colours are four bytes each, as every header but the 12-byte one has them.
inline QByteArray BmpFile(const Header &header, const QByteArray &colours, const QByteArray &pixels)
{
    QByteArray tables = colours;
    if (header.size == 40 && header.compression == kBitFields)
        tables.prepend(kRgbMasks);
    const QByteArray info = InfoHeader(header, colours.size() / 4);
    const quint32 offset = 14 + info.size() + tables.size();
    return "BM" + Le(offset + pixels.size(), 4) + Le(0, 4) + Le(offset, 4) + info + tables + pixels;
}

// Rows are padded to whole four-byte words.
inline int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// A 24-bit picture in one colour.
inline QByteArray SolidBmp(QSize size, QColor colour)
{
    QByteArray row = Le(colour.rgb() & 0xFFFFFF, 3).repeated(size.width());
    row = row.leftJustified(RowBytes(size.width(), 24), '\0');
    return BmpFile({.width = size.width(), .height = size.height(), .bitsPerPixel = 24}, {},
                   row.repeated(size.height()));
}

// A picture with a palette of 1 or 8 bits a pixel: the upper half in
// entry 1, the lower half in entry 0.
inline QByteArray TwoHalvesBmp(QSize size, int bitsPerPixel, const QList<QColor> &palette)
{
    QByteArray colours;
    for (const QColor &colour : palette)
        colours += Le(colour.rgb() & 0xFFFFFF, 4); // blue, green, red, 0
    const QByteArray lower(RowBytes(size.width(), bitsPerPixel), '\0');
    QByteArray upper = lower;
    const int pixelsPerByte = 8 / bitsPerPixel;
    for (int x = 0; x < size.width(); ++x) {
        const int shift = 8 - bitsPerPixel * (x % pixelsPerByte + 1);
        upper[x / pixelsPerByte] = static_cast<char>(upper[x / pixelsPerByte] | 1 << shift);
    }
    const int half = size.height() / 2;
    const QByteArray pixels = lower.repeated(size.height() - half) + upper.repeated(half); // bottom row first
    return BmpFile({.width = size.width(), .height = size.height(), .bitsPerPixel = quint16(bitsPerPixel)}, colours,
                   pixels);
}
