// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// C, as glibc's header is: it spells its results _Bool, which clang++
// does not take.

#include "runtime/ProcessorFeatures.h"

#include <sys/platform/x86.h>

bool locator_processor_has_sse3(void)
{
    return CPU_FEATURE_ACTIVE(SSE3);
}
