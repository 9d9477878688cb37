// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

// For functions whose conversions of the extended type to integers are hot.
// Before SSE3 the x87 could only convert in its rounding mode, so truncation
// switches the control word twice per conversion; SSE3's fisttp truncates
// directly. Each such function is built twice from its one body, and the
// dynamic loader picks one once through an IFUNC resolver, so a processor
// without SSE3 still runs the default. The resolver reads the feature from
// the table glibc's loader has already filled (<sys/platform/x86.h>), not
// by a probe of its own: the compiler's target_clones asks the processor
// anew at every start, a dozen cpuid instructions that cost microseconds
// each on a virtual machine. It runs while the loader relocates, before
// any sanitizer is set up, so neither it nor what it calls is checked by
// them. Callers that expect an exception
// live in other files: GCC 12 lets none out of a clone called from its own
// file. Only the x87's own type converts this way: a software extended
// type (LOCATOR_SOFT_EXTENDED) has nothing to clone.
//
//   LOCATOR_X87_CONVERSIONS(std::int64_t, Truncated, (rt::Extended value), (value))
//   {
//       return rt::Trunc(value);
//   }
#if (defined(__x86_64__) || defined(__i386__)) && !LOCATOR_SOFT_EXTENDED
#include "runtime/ProcessorFeatures.h"
#define LOCATOR_X87_CLONES 1
#define LOCATOR_X87_CONVERSIONS(Result, name, parameters, arguments)                                                   \
    [[gnu::always_inline]] static inline Result name##X87Body parameters;                                              \
    [[gnu::target("sse3")]] static Result name##X87Sse3 parameters                                                     \
    {                                                                                                                  \
        return name##X87Body arguments;                                                                                \
    }                                                                                                                  \
    static Result name##X87Default parameters                                                                          \
    {                                                                                                                  \
        return name##X87Body arguments;                                                                                \
    }                                                                                                                  \
    extern "C" {                                                                                                       \
    __attribute__((used, no_sanitize("address", "thread", "undefined"))) auto locator_x87_resolve_##name()             \
        -> decltype(&name##X87Default)                                                                                 \
    {                                                                                                                  \
        return locator_processor_has_sse3() ? name##X87Sse3 : name##X87Default;                                        \
    }                                                                                                                  \
    }                                                                                                                  \
    [[gnu::ifunc("locator_x87_resolve_" #name)]] Result name parameters;                                               \
    static inline Result name##X87Body parameters
#else
#define LOCATOR_X87_CLONES 0
#define LOCATOR_X87_CONVERSIONS(Result, name, parameters, arguments) Result name parameters
#endif
