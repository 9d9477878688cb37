// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Locator.h"
#include "runtime/Errors.h"

#include <string>

// Everything an encoder call leaves behind: its characters or its error,
// and the whole work buffer afterwards, as one text to compare.
inline std::string EncoderOutcome(std::string (*encode)(double, double), double longitude, double latitude)
{
    std::string result;
    try {
        result = encode(longitude, latitude);
    } catch (const rt::InvalidOperation &) {
        result = "invalid";
    }
    return result + '|' + std::string(LocBuf.chars.data(), LocBuf.chars.size()) +
           static_cast<char>('0' + LocBuf.length);
}
