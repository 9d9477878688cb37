// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/CheckedMath.h"

#include "runtime/Errors.h"

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

void RaiseInvalidOperation()
{
    throw InvalidOperation();
}

void RaiseDivisionByZero()
{
    throw DivisionByZero();
}

void RaiseFloatOverflow()
{
    throw FloatOverflow();
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
