// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/Subject.h"

#include <bit>

namespace twin {

namespace {

bool IsNaN(const Bits &value)
{
    // The mask drops the sign, and the shift drops the significand's explicit integer bit: an
    // infinity, with significand 0x8000000000000000, shifts to 0 and is not taken for a NaN.
    return (value.signAndExponent & 0x7fff) == 0x7fff && (value.significand << 1) != 0;
}

bool SameBits(const Bits &a, const Bits &b)
{
    if (IsNaN(a) || IsNaN(b))
        return IsNaN(a) && IsNaN(b);
    return a.signAndExponent == b.signAndExponent && a.significand == b.significand;
}

bool SameBits(double a, double b)
{
    // Compared as integers, 0.0 and -0.0 differ, which == on doubles would call equal.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool Same(const Outcome &a, const Outcome &b)
{
    return a.error == b.error && a.text == b.text && SameBits(a.first, b.first) && SameBits(a.second, b.second) &&
           SameBits(a.extended, b.extended);
}

} // namespace twin
