// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

// Whether this x86 processor runs SSE3, as glibc's loader found it when it
// filled its table of features (<sys/platform/x86.h>): no cpuid of our own.
// IFUNC resolvers ask it while the loader relocates, before any sanitizer
// has set up its memory, so it is built without them (runtime/CMakeLists.txt).
bool locator_processor_has_sse3(void);

#ifdef __cplusplus
}
#endif
