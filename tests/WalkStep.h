// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>

// The step of an exhaustive walk over numbered cases: 1, every case, unless
// LOCATOR_WALK_STEP names a larger one. Under qemu-user, where a walk on the
// software type takes an hour's part of CI, tools/make_in_chroot.sh names a
// prime, and the walk takes a fixed sample: every STEP-th case, which meets
// every value of each character, as the step shares no factor with their
// counts.
inline long long WalkStep()
{
    const char *named = std::getenv("LOCATOR_WALK_STEP");
    const long long step = named != nullptr ? std::atoll(named) : 1;
    return step > 1 ? step : 1;
}
