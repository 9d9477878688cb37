// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 and the software type on the same input. The first byte picks the
// entry point: 0 encoder (two doubles), 1 decoders (text), 2 number reader
// (separator byte, text), 3 number writer (an extended value in the x87's
// ten bytes, separator byte), 4 typed position (minutes, seconds, degrees,
// reading byte), 5 distance (four doubles).

#include "Require.h"
#include "twin/Subject.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    double Double() { return Take<double>(); }

    // Only the layouts that arithmetic produces: the integer bit set exactly
    // where the exponent is not zero. Others (pseudo-denormals, unnormals)
    // mark the input as unusable.
    twin::Bits Extended()
    {
        twin::Bits bits;
        bits.significand = Take<std::uint64_t>();
        bits.signAndExponent = Take<std::uint16_t>();
        const bool integerBit = (bits.significand >> 63) != 0;
        if (integerBit != ((bits.signAndExponent & 0x7fff) != 0))
            unusable_ = true;
        return bits;
    }

    char Separator() { return (Take<std::uint8_t>() & 1) != 0 ? ',' : '.'; }
    bool Flag() { return (Take<std::uint8_t>() & 1) != 0; }

    std::string_view Rest()
    {
        const std::string_view rest(reinterpret_cast<const char *>(data_), size_);
        size_ = 0;
        return rest;
    }

    // Whether every byte was taken, none was missing and every value is usable.
    bool Exact() const { return !unusable_ && size_ == 0; }

private:
    template <typename T> T Take()
    {
        T value{};
        if (size_ < sizeof value) {
            unusable_ = true;
            return value;
        }
        std::memcpy(&value, data_, sizeof value);
        data_ += sizeof value;
        size_ -= sizeof value;
        return value;
    }

    const std::uint8_t *data_;
    std::size_t size_;
    bool unusable_ = false;
};

void RequireSame(const twin::Outcome &native, const twin::Outcome &soft)
{
    Require(twin::Same(native, soft), "the x87 and the software type give the same");
}

// The whole km must agree; the unrounded km only where no sine, cosine or
// arctangent differs.
void RequireSameDistance(double homeL, double homeB, double posL, double posB)
{
    const twin::Outcome native = twin::Native().distance(homeL, homeB, posL, posB);
    twin::Outcome soft = twin::Soft().distance(homeL, homeB, posL, posB);
    if (twin::Same(native, soft))
        return;
    const twin::DistanceTrace a = twin::Native().traceDistance(homeL, homeB, posL, posB);
    const twin::DistanceTrace b = twin::Soft().traceDistance(homeL, homeB, posL, posB);
    const bool lastBit = !twin::Same(a.halfSum, b.halfSum) || !twin::Same(a.halfDifference, b.halfDifference) ||
                         !twin::Same(a.halfLongitude, b.halfLongitude) || !twin::Same(a.atan, b.atan);
    Require(lastBit, "the unrounded distance differs only after a sine, cosine or arctangent does");
    soft.first = native.first;
    RequireSame(native, soft);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return -1;
    Bytes bytes(data + 1, size - 1);
    const twin::Subject &native = twin::Native();
    const twin::Subject &soft = twin::Soft();
    switch (data[0] % 6) {
    case 0: {
        const double longitude = bytes.Double();
        const double latitude = bytes.Double();
        if (!bytes.Exact())
            return -1;
        RequireSame(native.encode(longitude, latitude), soft.encode(longitude, latitude));
        break;
    }
    case 1: {
        const std::string_view locator = bytes.Rest();
        RequireSame(native.decode(locator), soft.decode(locator));
        break;
    }
    case 2: {
        const char separator = bytes.Separator();
        const std::string_view text = bytes.Rest();
        const twin::Outcome read = native.read(text, separator);
        RequireSame(read, soft.read(text, separator));
        RequireSame(native.write(read.extended, separator), soft.write(read.extended, separator));
        break;
    }
    case 3: {
        const twin::Bits value = bytes.Extended();
        const char separator = bytes.Separator();
        if (!bytes.Exact())
            return -1;
        RequireSame(native.write(value, separator), soft.write(value, separator));
        RequireSame(native.store(value), soft.store(value));
        break;
    }
    case 4: {
        const twin::Bits minutes = bytes.Extended();
        const twin::Bits seconds = bytes.Extended();
        const double degrees = bytes.Double();
        const bool shifted = bytes.Flag();
        if (!bytes.Exact())
            return -1;
        RequireSame(native.withMinutes(minutes, degrees, shifted), soft.withMinutes(minutes, degrees, shifted));
        RequireSame(native.minutesAndSeconds(minutes, seconds), soft.minutesAndSeconds(minutes, seconds));
        RequireSame(native.wholeMinutes(degrees), soft.wholeMinutes(degrees));
        break;
    }
    default: {
        const double homeL = bytes.Double();
        const double homeB = bytes.Double();
        const double posL = bytes.Double();
        const double posB = bytes.Double();
        if (!bytes.Exact())
            return -1;
        RequireSameDistance(homeL, homeB, posL, posB);
    }
    }
    return 0;
}
