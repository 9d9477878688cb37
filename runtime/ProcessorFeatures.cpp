// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/ProcessorFeatures.h"

#include <sys/platform/x86.h>

namespace rt {

bool ProcessorHasSse3()
{
    return CPU_FEATURE_ACTIVE(SSE3);
}

} // namespace rt
