// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Degrees, minutes and seconds written with unit marks: degrees d, D, °, º,
// ⁰, ˚, ∘ or *; minutes ', `, ′, ‵, ´, ‘, ’, ‛, ʹ, ˊ, ˋ, m or M; seconds ", ″,
// ‶, ˝, “, ”, ‟, ʺ, two minute marks, or s after an m or M (elsewhere s is
// south). These are the marks of GeographicLib's DMS::Decode but for m, M
// and s, which are this program's own. The units come in this order, any
// may be left out, blanks may stand between them, and a last number without
// a mark counts in the unit after the one before it (13d24 is 13° 24'). The
// sign and the hemisphere letter are the position reader's, as for the
// colon form; GeographicLib's Unicode minus is no sign here.

namespace geo {

// The numbers of a coordinate with marks, in the places the colon form
// gives them: degrees, minutes, seconds, a left-out unit "0" where a later
// one follows. count is 0 for marks out of order or in excess.
struct DmsParts {
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
};

// Nothing when the text has no unit mark.
std::optional<DmsParts> SplitDms(std::string_view text);

// Whether a coordinate's text ends in the seconds letter s (13d24m15s),
// not a hemisphere.
bool EndsInSecondsLetter(std::string_view text);

// The length of the field at the start of text (which begins with no
// blank): its first blank-separated piece and, where that ends in a unit
// mark, each further piece that still belongs to the coordinate, a
// hemisphere letter alone or a number in a smaller unit (52° 31.25' N).
// A locator, whose letters could pass for marks, is one piece.
std::size_t CoordinateEnd(std::string_view text);

} // namespace geo
