// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

// The input's bytes as N doubles, every bit pattern included: NaNs,
// infinities, denormals and negative zero. Nothing unless the size fits
// exactly, so that mutations of the length are not mistaken for new inputs.
template <std::size_t N> std::optional<std::array<double, N>> DoublesFrom(const std::uint8_t *data, std::size_t size)
{
    std::array<double, N> values{};
    if (size != sizeof values)
        return std::nullopt;
    std::memcpy(values.data(), data, size);
    return values;
}
