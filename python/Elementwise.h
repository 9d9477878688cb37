// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Errors.h"
#include "runtime/Errors.h"

#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// The loop over the elements, with the GIL released, so that threads and
// Dask workers run side by side.

namespace pylocator {

// The first element refused and locator-cli's message for it.
struct Refusal {
    std::size_t index = 0;
    std::string message;
};

// Answers elements 0 to count - 1. A refused element stops the loop, or
// with `coerce` keeps the value its output was filled with.
template <typename Answer> std::optional<Refusal> ForEach(std::size_t count, bool coerce, Answer &&answer)
{
    const pybind11::gil_scoped_release released;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::string> message;
        try {
            answer(i);
        } catch (const geo::InputError &error) {
            message = error.what();
        } catch (const rt::Error &error) {
            // The window's arithmetic refuses what no finite answer exists for.
            message = error.Message();
        }
        if (message && !coerce)
            return Refusal{i, std::move(*message)};
    }
    return std::nullopt;
}

} // namespace pylocator
