// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/X87Clones.h"

#include <cstdint>

// rt::Trunc and rt::Floor as the functions with conversion clones compile
// them. The truncation tests run natively, with this processor's clone, and
// once more on an emulated processor without SSE3, with the default one.
std::int64_t ClonedTrunc(rt::Extended value);
std::int64_t ClonedFloor(rt::Extended value);
