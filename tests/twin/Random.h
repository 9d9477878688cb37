// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace twin {

// SplitMix64: each case draws from its own stream, seeded by its number, so
// that a case can be generated again alone and threads need no order.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // 0 ... count - 1.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

    bool Coin() { return (Next() & 1) != 0; }

    // Uniform in [low, high), with every bit of the double's significand random.
    double Uniform(double low, double high)
    {
        const double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
        return low + (high - low) * unit;
    }

    // Any bit pattern: every class of double, NaNs and infinities included.
    double AnyDouble() { return std::bit_cast<double>(Next()); }

private:
    std::uint64_t state_;
};

// A few steps of the double grid away from value.
inline double Nudged(double value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, INFINITY);
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -INFINITY);
    return value;
}

} // namespace twin
