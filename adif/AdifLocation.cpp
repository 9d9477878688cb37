// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifLocation.h"

#include "geo/Characters.h"
#include "geo/Errors.h"
#include "geo/Messages.h"

namespace adif {

namespace {

// X D D D _ M M . M M M
constexpr std::string_view kShape = "XDDD MM.MMM";

// The shape drives the check: an 'X' takes a letter from `letters` in either case, a blank and a
// point stand for themselves, and a 'D' or 'M' takes a digit.
bool Fits(std::string_view value, std::string_view letters)
{
    // Equal sizes keep value[i] in range in the loop below.
    if (value.size() != kShape.size())
        return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const char c = value[i];
        const char want = kShape[i];
        const bool ok = want == 'X'   ? letters.find(geo::AsciiUpper(c)) != std::string_view::npos
                        : want == ' ' ? c == ' '
                        : want == '.' ? c == '.'
                                      : c >= '0' && c <= '9';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

std::string LocationCoordinate(std::string_view value, std::string_view letters)
{
    // Only the form is tested here, so "N099 99.999" passes.
    if (!Fits(value, letters)) {
        throw geo::InputError(
            geo::Message::Translated("'%s' is not a location of the form %sDDD MM.MMM", {value, letters.substr(0, 1)}));
    }
    std::string coordinate(value);
    // Fits has made sure that index 4 is the blank: "e008 33.250" becomes "e008:33.250", its
    // letter's case kept.
    coordinate[4] = ':';
    return coordinate;
}

} // namespace adif
