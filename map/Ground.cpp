// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Ground.h"

#include "geo/Messages.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace map {

namespace {

// Decodes the binary ground into rings and borders. ReadGround checks the magic and the quantum,
// then reads records until the bytes run out, each a kind byte followed by a list that Points
// decodes. All reads advance the one cursor in Bytes, so the order of calls is the format itself.
// Malformed input ends in Bytes::Fail, which throws, so no partial ground is returned.
constexpr std::string_view kMagic("LGND\x01", 5);
constexpr int kBorder = 5;
constexpr std::uint64_t kUnitsPerDegree = 10000000;
constexpr double kCrudeFromKmPerPixel = 12;

// Keeps a view of the data and a reference to the name, so both must outlive it.
class Bytes {
public:
    Bytes(std::string_view bytes, const std::string &name) : bytes_(bytes), name_(name) {}

    bool AtEnd() const { return next_ == bytes_.size(); }

    std::uint8_t Byte()
    {
        if (AtEnd())
            Fail();
        return static_cast<std::uint8_t>(bytes_[next_++]);
    }

    std::uint64_t Varint()
    {
        // Seven bits a byte, lowest first, the top bit meaning that more follow: 0xAC 0x02 is 44 +
        // 2 * 128 = 300. A tenth byte that still announces another fails.
        std::uint64_t value = 0;
        for (unsigned shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 0x7FU} << shift;
            if ((byte & 0x80U) == 0)
                return value;
        }
        Fail();
    }

    std::int64_t Zigzag()
    {
        const std::uint64_t value = Varint();
        // Signs alternate so that small steps either way stay short: 0, 1, 2, 3 become 0, -1, 1,
        // -2.
        return (value & 1U) != 0 ? -static_cast<std::int64_t>(value >> 1U) - 1 : static_cast<std::int64_t>(value >> 1U);
    }

    std::string_view Take(std::size_t size)
    {
        // Compares with what is left instead of adding to next_, so a huge size cannot overflow
        // the sum.
        if (bytes_.size() - next_ < size)
            Fail();
        next_ += size;
        return bytes_.substr(next_ - size, size);
    }

    [[noreturn]] void Fail() const
    {
        throw std::runtime_error(geo::Message::Translated("%s is no map ground of this version", {name_}));
    }

private:
    std::string_view bytes_;
    const std::string &name_;
    std::size_t next_ = 0;
};

// Longitudes stepping across 180° come back into -180...180.
double Wrapped(double lon)
{
    return lon > 180 ? lon - 360 : lon < -180 ? lon + 360 : lon;
}

std::vector<geo::Position> Points(Bytes &bytes, double degreesPerQuantum)
{
    const std::uint64_t count = bytes.Varint();
    // Checked before the reserve, so that a corrupt count cannot demand a huge allocation.
    if (count < 2 || count > (std::uint64_t{1} << 24U))
        bytes.Fail();
    std::vector<geo::Position> points;
    points.reserve(count);
    // Running sums in quanta; each pair read is a difference from the point before, the first from
    // 0, 0.
    std::int64_t lon = 0;
    std::int64_t lat = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        lon += bytes.Zigzag();
        lat += bytes.Zigzag();
        const double degrees = static_cast<double>(lon) * degreesPerQuantum;
        // The sum itself is wrapped, so the next difference continues from the wrapped longitude.
        // With a quantum of 0.01°, 17999 + 2 is 180.01°, which becomes -179.99° and a sum of
        // -17999.
        lon = static_cast<std::int64_t>(std::llround(Wrapped(degrees) / degreesPerQuantum));
        const geo::Position point{static_cast<double>(lon) * degreesPerQuantum,
                                  static_cast<double>(lat) * degreesPerQuantum};
        if (!(point.lat >= -90 && point.lat <= 90))
            bytes.Fail();
        points.push_back(point);
    }
    return points;
}

} // namespace

Ground ReadGround(std::string_view data, const std::string &name)
{
    Bytes bytes(data, name);
    if (bytes.Take(kMagic.size()) != kMagic)
        bytes.Fail();
    const std::uint64_t quantum = bytes.Varint();
    if (quantum == 0 || quantum > kUnitsPerDegree)
        bytes.Fail();
    const double degreesPerQuantum = static_cast<double>(quantum) / static_cast<double>(kUnitsPerDegree);
    Ground ground;
    while (!bytes.AtEnd()) {
        // Kinds 1 to 4 serve directly as the ring's level.
        const int kind = bytes.Byte();
        if (kind < 1 || kind > kBorder)
            bytes.Fail();
        if (kind == kBorder)
            ground.borders.push_back(Points(bytes, degreesPerQuantum));
        else
            ground.rings.push_back({kind, Points(bytes, degreesPerQuantum)});
    }
    return ground;
}

char GroundResolution(double kmPerPixel)
{
    return kmPerPixel >= kCrudeFromKmPerPixel ? 'c' : 'l';
}

} // namespace map
