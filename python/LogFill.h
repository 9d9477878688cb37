// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

namespace pylocator {

// locator-cli adif from the file `src` into the file `dst`: the counts of
// its summary by name, and under "problems" the lines it writes for
// unreadable records. dst is written as locator-cli writes OUT: whole or
// not at all. `home` is a point as a text; ValueError for a bad one or for
// src and dst the same file, OSError with errno and the name for a file
// that fails.
pybind11::dict FillAdif(const std::string &src, const std::string &dst, const std::optional<std::string> &home,
                        bool overwrite);

} // namespace pylocator
