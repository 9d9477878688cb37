// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/BitmapHeaders.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tk {

namespace {

// A little-endian field of a header, at its offset from the header's start.
template <typename T> struct Field {
    qsizetype offset;
};

struct FileHeader {
    static constexpr qsizetype kSize = kBitmapFileHeaderSize;
    static constexpr Field<quint32> kPixelOffset{10};
};

// Every info header starts with its own size, which tells its kind.
struct InfoHeader {
    static constexpr Field<quint32> kSize{0};
};

// The oldest kind, 12 bytes, always uncompressed, three bytes a colour. The
// decoder reads its width and height as signed, and so do the checks.
struct CoreHeader {
    static constexpr qint64 kSize = 12;
    static constexpr Field<qint16> kWidth{4};
    static constexpr Field<qint16> kHeight{6};
    static constexpr Field<quint16> kBitsPerPixel{10};
    static constexpr qint64 kColourBytes = 3;
};

// The 40-byte kind and the longer ones, which only add fields after these.
// Only the 40-byte one leaves the bit-field masks to follow it.
struct WindowsHeader {
    static constexpr qint64 kSize = 40;
    static constexpr Field<qint32> kWidth{4};
    static constexpr Field<qint32> kHeight{8};
    static constexpr Field<quint16> kBitsPerPixel{14};
    static constexpr Field<quint32> kCompression{16};
    static constexpr Field<quint32> kColoursUsed{32};
    static constexpr qint64 kMaskBytes = 12; // red, green, blue
    static constexpr qint64 kColourBytes = 4;
};

// Beyond the 40 bytes: the bit-field masks without and with alpha (52, 56),
// then a colour space (108) and a colour profile (124).
constexpr std::array<qint64, 6> kInfoHeaderSizes{CoreHeader::kSize, WindowsHeader::kSize, 52, 56, 108, 124};

enum Compression : quint32 { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

constexpr qint64 kMaxPixels = qint64(16) << 20;

template <typename T> qint64 InFileHeader(const QByteArray &start, Field<T> field)
{
    return qFromLittleEndian<T>(start.constData() + field.offset);
}

template <typename T> qint64 InInfoHeader(const QByteArray &start, Field<T> field)
{
    return qFromLittleEndian<T>(start.constData() + FileHeader::kSize + field.offset);
}

// A header whose kind is known and which the file holds whole.
bool WholeInfoHeader(const QByteArray &start)
{
    if (start.size() < FileHeader::kSize + qsizetype(sizeof(quint32)))
        return false;
    const qint64 size = InInfoHeader(start, InfoHeader::kSize);
    return std::find(kInfoHeaderSizes.begin(), kInfoHeaderSizes.end(), size) != kInfoHeaderSizes.end() &&
           start.size() >= FileHeader::kSize + size;
}

struct Declared {
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    qint64 compression = kUncompressed;
    qint64 pixelOffset = 0;
    // Where the colour masks and the colour table end, and the decoder
    // starts reading pixels unless the pixel offset lies further on.
    qint64 tablesEnd = 0;
};

// Up to eight bits a pixel, the colours used, or all the depth can address.
qint64 ColourCount(qint64 bitsPerPixel, qint64 coloursUsed)
{
    if (bitsPerPixel > 8)
        return 0;
    return coloursUsed != 0 ? coloursUsed : qint64(1) << bitsPerPixel;
}

Declared Declaration(const QByteArray &start)
{
    Declared declared;
    const qint64 infoSize = InInfoHeader(start, InfoHeader::kSize);
    declared.pixelOffset = InFileHeader(start, FileHeader::kPixelOffset);
    declared.tablesEnd = FileHeader::kSize + infoSize;
    if (infoSize == CoreHeader::kSize) {
        declared.width = InInfoHeader(start, CoreHeader::kWidth);
        declared.height = InInfoHeader(start, CoreHeader::kHeight);
        declared.bitsPerPixel = InInfoHeader(start, CoreHeader::kBitsPerPixel);
        declared.tablesEnd += ColourCount(declared.bitsPerPixel, 0) * CoreHeader::kColourBytes;
        return declared;
    }
    declared.width = InInfoHeader(start, WindowsHeader::kWidth);
    declared.height = InInfoHeader(start, WindowsHeader::kHeight);
    declared.bitsPerPixel = InInfoHeader(start, WindowsHeader::kBitsPerPixel);
    declared.compression = InInfoHeader(start, WindowsHeader::kCompression);
    if (infoSize == WindowsHeader::kSize && declared.compression == kBitFields)
        declared.tablesEnd += WindowsHeader::kMaskBytes;
    declared.tablesEnd += ColourCount(declared.bitsPerPixel, InInfoHeader(start, WindowsHeader::kColoursUsed)) *
                          WindowsHeader::kColourBytes;
    return declared;
}

// Checked before anything is allocated: the decoder allocates what the
// header declares, whatever the file holds.
bool WithinPixelLimit(const Declared &declared)
{
    return declared.width > 0 && declared.height != 0 && declared.width * std::abs(declared.height) <= kMaxPixels;
}

// Run-length data may end early (the decoder leaves the rest blank), so only
// its start is known to be needed before decoding; rows cut short would show
// whatever the decoder made of the missing bytes.
bool PixelsInFile(const Declared &declared, qint64 fileSize)
{
    const qint64 first = std::max(declared.pixelOffset, declared.tablesEnd);
    const qint64 rowBytes = (declared.width * declared.bitsPerPixel + 31) / 32 * 4;
    switch (declared.compression) {
    case kUncompressed:
    case kBitFields:
        return first + rowBytes * std::abs(declared.height) <= fileSize;
    case kRle8:
    case kRle4:
        return first < fileSize;
    default:
        return false;
    }
}

} // namespace

bool IsReadableBitmap(const QByteArray &start, qint64 fileSize)
{
    if (!start.startsWith("BM") || !WholeInfoHeader(start))
        return false;
    const Declared declared = Declaration(start);
    return WithinPixelLimit(declared) && PixelsInFile(declared, fileSize);
}

} // namespace tk
