#include "core/Locator.h"

#include "runtime/CheckedMath.h"

#include <algorithm>

using rt::Extended;

LocatorBuffer LocBuf;

void LocatorBuffer::Assign(std::string_view text)
{
    length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), chars.size()));
    text.copy(chars.data(), length);
}

namespace {

// The integer steps keep the low 32 bits, the characters the low 8 bits,
// wrapping as the machine does; done in unsigned arithmetic, which wraps
// without undefined behaviour.
std::int32_t Low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t Add32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Mul32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

char Low8(std::int32_t code)
{
    return static_cast<char>(static_cast<std::uint8_t>(code));
}

std::uint64_t Magnitude(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

// Minutes of the fraction, rounded to the nearest whole minute with an exact
// half toward +inf: -60 ... 60.
std::int32_t WholeMinutes(double coordinate, std::int64_t wholeDegrees)
{
    const Extended fraction = static_cast<Extended>(coordinate) - static_cast<Extended>(wholeDegrees);
    return Low32(rt::Floor(fraction * 60 + 0.5L));
}

// Counted from 180° W or 90° S; a minute value of 60 already completes the next degree.
double Shifted(std::int64_t wholeDegrees, std::int64_t offset, std::int32_t minutes)
{
    return rt::StoreDouble(static_cast<Extended>(wholeDegrees + offset) + static_cast<Extended>(minutes) / 60);
}

bool WholeDegreesEven(double g)
{
    return Magnitude(rt::Trunc(g)) == 2 * Magnitude(rt::Trunc(g / 2.0L));
}

// Minutes east of the 2° square's west edge, 0 ... 119.
std::int32_t MinutesInSquare(std::int32_t minutes, bool evenDegrees)
{
    if (minutes >= 0)
        return evenDegrees ? minutes : minutes + 60;
    return minutes + (evenDegrees ? 60 : 120);
}

char Offset(char base, std::int64_t steps)
{
    return Low8(Add32(base, Low32(steps)));
}

} // namespace

std::string GeoToLocator(double longitude, double latitude)
{
    LocBuf.Assign("AA00AA");
    const std::int64_t wholeL = rt::Trunc(longitude);
    std::int32_t mL = WholeMinutes(longitude, wholeL);
    const std::int64_t wholeB = rt::Trunc(latitude);
    std::int32_t mB = WholeMinutes(latitude, wholeB);
    // |whole| <= 2^63 - 1024 for any double that passed Trunc: the 64-bit sums cannot overflow.
    const double g = Shifted(wholeL, 180, mL);
    const double l = Shifted(wholeB, 90, mB);
    const std::int32_t fL = Low32(rt::Trunc(g / 20.0L));
    const std::int32_t fB = Low32(rt::Trunc(l / 10.0L));
    const bool even = WholeDegreesEven(g);
    if (mL == 60)
        mL = 0;
    if (mB == 60)
        mB = 0;
    mL = MinutesInSquare(mL, even);
    if (mB < 0)
        mB += 60;

    LocBuf.chars[0] = Offset('A', fL);
    LocBuf.chars[1] = Offset('A', fB);
    LocBuf.chars[2] = Offset('0', rt::Trunc((g - static_cast<Extended>(Mul32(20, fL))) / 2));
    LocBuf.chars[3] = Low8(Low32(rt::Trunc((l - static_cast<Extended>(Mul32(10, fB))) + 48)));
    LocBuf.chars[4] = Offset('A', rt::Trunc(static_cast<Extended>(mL) / 5));
    LocBuf.chars[5] = Offset('A', rt::Trunc(static_cast<Extended>(mB) / 2.5L));
    return std::string(LocBuf.View());
}

namespace {

constexpr std::string_view kMissingPositions = "AA00AA";

std::int32_t Code(std::string_view locator, std::size_t position)
{
    const char c = position < locator.size() ? locator[position] : kMissingPositions[position];
    return static_cast<std::uint8_t>(c);
}

std::int32_t Digit(std::string_view locator, std::size_t position)
{
    const std::int32_t code = Code(locator, position);
    return code >= '0' && code <= '9' ? code - '0' : 0;
}

// (letter - 65) * step - origin + digit * digitStep + (sub-square letter - 65) / divisions
double Decode(std::string_view locator, std::size_t field, std::int32_t step, std::int32_t origin,
              std::int32_t digitStep, std::int32_t divisions)
{
    const std::string_view own = locator.substr(0, 6);
    const std::int32_t whole = (Code(own, field) - 65) * step - origin + digitStep * Digit(own, field + 2);
    return rt::StoreDouble(static_cast<Extended>(whole) + static_cast<Extended>(Code(own, field + 4) - 65) / divisions);
}

} // namespace

double LocatorToLongitude(std::string_view locator)
{
    return Decode(locator, 0, 20, 180, 2, 12);
}

double LocatorToLatitude(std::string_view locator)
{
    return Decode(locator, 1, 10, 90, 1, 24);
}
