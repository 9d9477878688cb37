// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/PositionReader.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The module's inputs as locator-cli's texts: every element is read by the
// position reader, a number from the shortest text that gives it back.
// Built with the GIL held; read without it.

namespace pylocator {

// Room for the shortest text of any double.
using NumberText = std::array<char, 32>;

// One coordinate or locator a element: a flat float64 array or a list of str.
class Column {
public:
    explicit Column(const pybind11::handle &values); // TypeError for anything else
    std::size_t Size() const { return numbers_ ? size_ : texts_.size(); }
    std::string_view Text(std::size_t i, NumberText &buffer) const;

private:
    pybind11::array_t<double> array_;
    const double *numbers_ = nullptr;
    std::size_t size_ = 0;
    std::vector<std::string> texts_;
};

// The points of one end of a path: a (lon, lat) pair of number columns, or
// one column of texts, each a locator or a position.
class PointColumn {
public:
    explicit PointColumn(const pybind11::handle &values);
    std::size_t Size() const { return first_.Size(); }
    geo::Point Read(std::size_t i, const geo::Notation &notation, core::Reading reading) const;

private:
    Column first_;
    std::optional<Column> latitudes_;
};

} // namespace pylocator
