// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClonedConversions.h"

#include "runtime/CheckedMath.h"
#include "runtime/X87Clones.h"

// Two thin wrappers pass their value to rt::Trunc and rt::Floor, each defined under the macro that
// adds conversion clones.
LOCATOR_X87_CONVERSIONS(std::int64_t, ClonedTrunc, (rt::Extended value), (value))
{
    return rt::Trunc(value);
}

LOCATOR_X87_CONVERSIONS(std::int64_t, ClonedFloor, (rt::Extended value), (value))
{
    return rt::Floor(value);
}
