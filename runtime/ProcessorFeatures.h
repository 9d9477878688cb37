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
// Hidden, so that a resolver in a shared object (the Python module) calls it
// directly: its entry in the procedure linkage table may not be relocated yet.
__attribute__((visibility("hidden"))) bool locator_processor_has_sse3(void);

#ifdef __cplusplus
}
#endif
