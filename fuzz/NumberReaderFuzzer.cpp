// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "runtime/Errors.h"
#include "runtime/NumberReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using rt::Extended;

namespace {

// Nothing where the text is refused; any other exception escapes to the fuzzer.
std::optional<Extended> Read(std::string_view text, char separator)
{
    try {
        return rt::StrToFloat(text, separator);
    } catch (const rt::ConversionError &) {
        return std::nullopt;
    }
}

// The grammar treats the two separators alike, so swapping them in the text
// and in the settings must not change the reading.
std::string WithSeparatorsSwapped(std::string_view text)
{
    std::string swapped(text);
    for (char &c : swapped)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return swapped;
}

bool SameReading(std::optional<Extended> a, std::optional<Extended> b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && rt::SignBit(*a) == rt::SignBit(*b);
}

void CheckReading(std::optional<Extended> value)
{
    Require(!value || !(rt::IsNaN(*value) || rt::IsInf(*value)), "an accepted text reads as a finite number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<Extended> comma = Read(text, ',');
    const std::optional<Extended> point = Read(text, '.');
    CheckReading(comma);
    CheckReading(point);
    Require(SameReading(comma, Read(WithSeparatorsSwapped(text), '.')), "comma text reads alike with points");
    if (text.find_first_of(",.") == std::string_view::npos)
        Require(SameReading(comma, point), "a text without separator reads alike under both settings");
    return 0;
}
