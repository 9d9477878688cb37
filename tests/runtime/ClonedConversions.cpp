// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClonedConversions.h"

#include "runtime/CheckedMath.h"

LOCATOR_X87_CONVERSIONS std::int64_t ClonedTrunc(rt::Extended value)
{
    return rt::Trunc(value);
}

LOCATOR_X87_CONVERSIONS std::int64_t ClonedFloor(rt::Extended value)
{
    return rt::Floor(value);
}
