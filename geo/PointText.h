// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TypedPosition.h"
#include "geo/PositionReader.h"

#include <cstddef>
#include <string_view>

// A request's text split into its fields, and a point written as one text,
// as locator-cli's lines and the Python module's strings give them.

namespace geo {

// The next field of a text split at blanks and tabs, from `next` on, and
// `next` moved past it; empty where no field is left. A coordinate written
// with blanks between its degrees, minutes, seconds and hemisphere letter
// (52° 31.25' N) stays one field.
std::string_view NextField(std::string_view text, std::size_t &next);

// The one point a text holds, a locator or a position; FieldCountError for
// a missing coordinate, InputError for a field after the point.
Point ReadPointText(std::string_view text, const Notation &notation, core::Reading reading = core::Reading::AsTyped);

} // namespace geo
