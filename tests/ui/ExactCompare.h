// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

#include <bit>
#include <cstdint>

// Doubles the window states to the last digit: QCOMPARE forgives about
// 1e-12, which hides a value rounded twice. Both values are printed with
// the 17 digits that tell any two doubles apart.
inline bool SameBits(double actual, double expected)
{
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

inline QString BitsMessage(const char *what, double actual, double expected)
{
    return QStringLiteral("%1: actual %2, expected %3")
        .arg(QLatin1String(what))
        .arg(actual, 0, 'g', 17)
        .arg(expected, 0, 'g', 17);
}

#define QCOMPARE_BITS(actual, expected)                                                                                \
    QVERIFY2(SameBits((actual), (expected)), qPrintable(BitsMessage(#actual, (actual), (expected))))
