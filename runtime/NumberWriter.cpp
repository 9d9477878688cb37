// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberWriter.h"

#include "runtime/DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace rt {
// Turns numbers into text. NaN, the infinities and zero are answered first; the magnitude of any
// other floating value is rounded once to decimal digits and an exponent, and the fixed or
// scientific layout is then built from those by string work alone. The sign goes on last, so
// neither layout handles it.
inline namespace LOCATOR_ARITHMETIC {

namespace {

constexpr int kPrecision = 15;

struct Digits {
    std::string significant; // no trailing zeros, at least one digit
    int exponent;            // of the first digit
};

Digits Significant(Extended magnitude)
{
    char buffer[64];
    const auto result = ToChars(buffer, buffer + sizeof buffer, magnitude, kPrecision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits(1, text.front());
    digits.append(text.substr(2, e - 2));
    // The first digit of a nonzero magnitude stops the trimming; a zero would leave nothing.
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    // std::from_chars takes a '-' but refuses a '+', which is therefore skipped.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    return {digits, exponent};
}

// The digits, padded with zeros until the separator falls among them or after them.
std::string Fixed(const Digits &d, char separator)
{
    // 0.05 is "5" with exponent -2: padded to "005", then split after one whole digit.
    std::string digits = std::string(static_cast<std::size_t>(std::max(0, -d.exponent)), '0') + d.significant;
    const std::size_t wholeLength = static_cast<std::size_t>(std::max(0, d.exponent)) + 1;
    // 1200 is "12" with exponent 3: padded to four digits, it needs no separator.
    if (digits.size() < wholeLength)
        digits.append(wholeLength - digits.size(), '0');
    if (digits.size() > wholeLength)
        digits.insert(wholeLength, 1, separator);
    return digits;
}

std::string Scientific(const Digits &d, char separator)
{
    std::string out = d.significant.substr(0, 1);
    if (d.significant.size() > 1)
        out += separator + d.significant.substr(1);
    return out + "E" + (d.exponent < 0 ? "-" : "") + std::to_string(std::abs(d.exponent));
}

} // namespace

std::string FloatToStr(Extended value, char separator)
{
    if (IsNaN(value))
        return "NAN";
    if (IsInf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const Digits digits = Significant(Abs(value));
    // The exponent is that of the rounded digits: 999999999999999.9 rounds up to exponent 15 and
    // gives "1E15".
    const bool fixed = digits.exponent >= -4 && digits.exponent < kPrecision;
    const std::string text = fixed ? Fixed(digits, separator) : Scientific(digits, separator);
    return value < 0 ? "-" + text : text;
}

std::string FloatToStr(Extended value)
{
    return FloatToStr(value, DecimalSeparator());
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
