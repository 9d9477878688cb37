// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/NumberWriter.h"

#include <QString>

#include <cstdint>
#include <string>

// The texts the commands write into fields and panels: whole numbers as
// plain digits, locators as their single-byte characters.
inline QString IntegerText(std::int64_t whole)
{
    return QString::fromStdString(rt::IntToStr(whole));
}

inline QString LocatorText(const std::string &locator)
{
    return QString::fromLatin1(locator);
}
