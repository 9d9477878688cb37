// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

namespace rt {

// Every intermediate of the arithmetic is 80-bit extended precision; only
// stored values are rounded to double.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the x87 80-bit extended type");
static_assert(std::numeric_limits<double>::is_iec559);

} // namespace rt

// For functions whose conversions of the extended type to integers are hot.
// Before SSE3 the x87 could only convert in its rounding mode, so truncation
// switches the control word twice per conversion; SSE3's fisttp truncates
// directly. The compiler builds both clones and the dynamic loader picks one
// once, so a processor without SSE3 still runs the default. Callers that
// expect an exception live in other files: GCC 12 lets none out of a clone
// called from its own file.
#if defined(__x86_64__) || defined(__i386__)
#define LOCATOR_X87_CLONES 1
#define LOCATOR_X87_CONVERSIONS __attribute__((target_clones("default", "sse3")))
#else
#define LOCATOR_X87_CLONES 0
#define LOCATOR_X87_CONVERSIONS
#endif
