// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/PositionReader.h"

#include "geo/Characters.h"
#include "geo/Dms.h"
#include "geo/Errors.h"
#include "geo/Messages.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"
#include "runtime/NumberReader.h"

#include <array>
#include <cmath>

using rt::Extended;

namespace geo {

namespace {

enum class Axis { Unknown, Longitude, Latitude };

// One coordinate as written: its axis if a letter names it, its parts read,
// not yet combined.
struct Coordinate {
    std::string_view text;
    Axis axis = Axis::Unknown;
    bool negative = false;
    double degrees = 0;
    Extended minutes = 0;
};

// N, S, E or W at either end of the text: its axis and sign, and the rest.
// A last letter that is no hemisphere is a unit mark (52d, 31m, the s of
// seconds after an m), and the letter may still stand before the number.
bool TakeHemisphere(std::string_view &rest, Coordinate &coordinate)
{
    if (rest.size() < 2)
        return false;
    const bool atEnd = IsHemisphereLetter(rest.back()) && !EndsInSecondsLetter(rest);
    if (!atEnd && !IsHemisphereLetter(rest.front()))
        return false;
    const char letter = AsciiUpper(atEnd ? rest.back() : rest.front());
    rest = atEnd ? rest.substr(0, rest.size() - 1) : rest.substr(1);
    coordinate.axis = (letter == 'N' || letter == 'S') ? Axis::Latitude : Axis::Longitude;
    coordinate.negative = letter == 'S' || letter == 'W';
    return true;
}

bool SameLetters(std::string_view text, std::string_view capitals)
{
    if (text.size() != capitals.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (AsciiUpper(text[i]) != capitals[i])
            return false;
    return true;
}

// What other programs print for a value that is no finite number, with or
// without a sign.
bool IsNonFiniteWord(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return SameLetters(text, "NAN") || SameLetters(text, "INF") || SameLetters(text, "INFINITY");
}

// The sign went with the coordinate; a part carries none of its own.
void RequireUnsigned(std::string_view part, const Coordinate &coordinate)
{
    if (part.empty() || part.front() == '+' || part.front() == '-' || part.front() == ' ')
        throw InputError(Message::NotANumber(coordinate.text));
}

// One part, unsigned, with the notation's separator: by the window's
// number reader (rt::StrToFloat), or for a whole coordinate that is one
// decimal number the double nearest to it (rt::StrToDouble).
template <typename Number>
Number Part(Number (*read)(std::string_view, char), std::string_view part, const Coordinate &coordinate,
            const Notation &notation)
{
    RequireUnsigned(part, coordinate);
    try {
        return read(part, notation.decimalSeparator);
    } catch (const rt::ConversionError &) {
        throw InputError(Message::NotANumber(coordinate.text));
    }
}

Coordinate ReadCoordinate(std::string_view text, const Notation &notation)
{
    Coordinate coordinate{.text = text};
    if (IsNonFiniteWord(text))
        throw InputError(Message::NotFinite(text));
    std::string_view rest = text;
    const bool lettered = TakeHemisphere(rest, coordinate);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        if (lettered)
            throw InputError(Message::SignAndLetter(text));
        coordinate.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (notation.decimalSeparator == '.' && rest.find(',') != std::string_view::npos)
        throw InputError(Message::CommaWithoutOption(text));
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    const std::optional<DmsParts> marked = SplitDms(rest);
    if (marked) {
        parts = marked->parts;
        count = marked->count;
        rest = {};
    }
    for (std::size_t colon = 0; !marked && count < parts.size(); ++count) {
        colon = rest.find(':');
        parts[count] = rest.substr(0, colon);
        if (colon == std::string_view::npos) {
            rest = {};
            ++count;
            break;
        }
        rest.remove_prefix(colon + 1);
    }
    if (!rest.empty() || count == 0)
        throw InputError(Message::NotANumber(text));
    try {
        coordinate.degrees = count == 1 && notation.nearestDouble
                                 ? Part(rt::StrToDouble, parts[0], coordinate, notation)
                                 : rt::StoreDouble(Part(rt::StrToFloat, parts[0], coordinate, notation));
    } catch (const rt::FloatOverflow &) {
        coordinate.degrees = HUGE_VAL; // refused as out of range
    }
    const Extended minutes = count > 1 ? Part(rt::StrToFloat, parts[1], coordinate, notation) : 0;
    const Extended seconds = count > 2 ? Part(rt::StrToFloat, parts[2], coordinate, notation) : 0;
    if (minutes >= 60 || seconds >= 60)
        throw InputError(Message::SixtyOrMore(text));
    coordinate.minutes = count > 2 ? core::MinutesAndSeconds(minutes, seconds) : minutes;
    if (coordinate.negative) {
        coordinate.degrees = -coordinate.degrees;
        coordinate.minutes = -coordinate.minutes;
    }
    return coordinate;
}

// The coordinate as the window combines degrees and minutes, refused
// outside -limit...limit before any shift.
// The degrees alone are checked first: minutes added to a huge value could
// leave the double range.
double Combined(const Coordinate &coordinate, double limit, core::Reading reading, bool latitude)
{
    const auto check = [&](double value) {
        if (!(std::fabs(value) <= limit))
            throw InputError(latitude ? Message::LatitudeOutOfRange(coordinate.text)
                                      : Message::LongitudeOutOfRange(coordinate.text));
        return value;
    };
    check(coordinate.degrees);
    const double value = check(core::WithMinutes(coordinate.minutes, coordinate.degrees, core::Reading::AsTyped));
    return reading == core::Reading::AsTyped ? value
                                             : core::WithMinutes(coordinate.minutes, coordinate.degrees, reading);
}

// Whether a field is meant as a locator: it begins with two letters.
bool IsLocatorField(std::string_view field)
{
    return field.size() >= 2 && IsAsciiLetter(field[0]) && IsAsciiLetter(field[1]) && !IsNonFiniteWord(field);
}

} // namespace

Position ReadPosition(std::string_view first, std::string_view second, const Notation &notation, core::Reading reading)
{
    Coordinate a = ReadCoordinate(first, notation);
    Coordinate b = ReadCoordinate(second, notation);
    if (a.axis != Axis::Unknown && a.axis == b.axis)
        throw InputError(Message::SameAxis(first, second));
    if (a.axis == Axis::Unknown && b.axis == Axis::Unknown)
        a.axis = notation.latitudeFirst ? Axis::Latitude : Axis::Longitude;
    else if (a.axis == Axis::Unknown)
        a.axis = b.axis == Axis::Longitude ? Axis::Latitude : Axis::Longitude;
    const Coordinate &lon = a.axis == Axis::Longitude ? a : b;
    const Coordinate &lat = a.axis == Axis::Longitude ? b : a;
    const double longitude = Combined(lon, 180, reading, false);
    return {longitude, Combined(lat, 90, reading, true)};
}

Point ReadPoint(std::span<const std::string_view> fields, std::size_t &next, const Notation &notation,
                core::Reading reading)
{
    if (next >= fields.size())
        throw FieldCountError(Message::MissingField());
    if (IsLocatorField(fields[next])) {
        const Locator locator = Locator::Read(fields[next++]);
        return {Centre(locator), locator};
    }
    if (next + 1 >= fields.size())
        throw FieldCountError(Message::MissingField());
    next += 2;
    return {ReadPosition(fields[next - 2], fields[next - 1], notation, reading), std::nullopt};
}

} // namespace geo
