// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// One generated case of each entry point, run on both arithmetics.
namespace twin {

struct Tally {
    std::uint64_t cases = 0;
    std::uint64_t differences = 0; // anything shown or stored that differs
    // The distance's unrounded km alone differing, where a sine or cosine,
    // or else the arctangent, differed in its last bit.
    std::uint64_t sineOrCosine = 0;
    std::uint64_t arctangent = 0;
    std::string firstDifference;
    std::string firstSineOrCosine;
    std::string firstArctangent;

    void Add(const Tally &other);
};

using Check = void (*)(std::uint64_t seed, Tally &tally);

void CheckEncoder(std::uint64_t seed, Tally &tally);
void CheckDecoders(std::uint64_t seed, Tally &tally);
void CheckNumberReader(std::uint64_t seed, Tally &tally);
void CheckNumberWriter(std::uint64_t seed, Tally &tally);
void CheckTypedPosition(std::uint64_t seed, Tally &tally);
void CheckDistance(std::uint64_t seed, Tally &tally);

} // namespace twin
