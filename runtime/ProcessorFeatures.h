// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace rt {

// Whether this x86 processor runs SSE3, as glibc's loader found it when it
// filled its table of features (<sys/platform/x86.h>): no cpuid of our own.
// Built without the sanitizers' checks, because IFUNC resolvers ask it
// while the loader relocates, before any sanitizer has set up its memory.
bool ProcessorHasSse3();

} // namespace rt
