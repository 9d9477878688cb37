// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Doubles.h"
#include "Require.h"
#include "core/Distance.h"
#include "runtime/Errors.h"

#include <cmath>
#include <optional>

namespace {

// Nothing where the checked arithmetic refuses the arguments.
std::optional<double> Distance(double homeL, double homeB, double posL, double posB)
{
    try {
        return core::DistanceKm(homeL, homeB, posL, posB);
    } catch (const rt::Error &) {
        return std::nullopt;
    }
}

bool Same(std::optional<double> a, std::optional<double> b)
{
    // Two refusals agree, a refusal and a distance do not. Past this test both hold a value, so
    // they can be dereferenced.
    if (!a || !b)
        return !a && !b;
    // Exact equality without tolerance: swapping the points may not change even the last bit.
    return *a == *b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto arguments = DoublesFrom<4>(data, size);
    // Tells libFuzzer to keep the input out of its corpus; only 32 bytes make four doubles.
    if (!arguments)
        return -1;
    const auto [homeL, homeB, posL, posB] = *arguments;
    const std::optional<double> there = Distance(homeL, homeB, posL, posB);
    // Comes before the symmetry check, where a NaN, unequal to itself, would be reported as
    // asymmetry.
    Require(!there || !std::isnan(*there), "the checked arithmetic lets no NaN through");
    Require(Same(there, Distance(posL, posB, homeL, homeB)), "symmetric in the two points, errors included");
    return 0;
}
