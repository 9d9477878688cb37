// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "python/Columns.h"

#include "geo/PointText.h"

#include <charconv>

namespace py = pybind11;

namespace pylocator {

// Turns a Python argument into texts for the position reader. A Column takes either a list of str,
// copied into texts_, or something that converts to a flat float64 array, which array_ keeps alive
// while numbers_ points into it. Text() serves elements from whichever form was filled, and
// PointColumn joins one or two Columns into points. Construction touches Python objects, while the
// reads afterwards use C++ data alone.
Column::Column(const py::handle &values)
{
    if (py::isinstance<py::list>(values)) {
        for (const py::handle item : values.cast<py::list>()) {
            if (!py::isinstance<py::str>(item))
                throw py::type_error("expected str or a number, got " + std::string(py::str(item.get_type())));
            texts_.push_back(item.cast<std::string>());
        }
        return;
    }
    constexpr int kContiguousDoubles = py::array::c_style | py::array::forcecast;
    array_ = py::array_t<double, kContiguousDoubles>::ensure(values);
    if (!array_ || array_.ndim() != 1)
        throw py::type_error("expected a flat float64 array or a list of str");
    numbers_ = array_.data();
    size_ = static_cast<std::size_t>(array_.size());
}

std::string_view Column::Text(std::size_t i, NumberText &buffer) const
{
    if (!numbers_)
        return texts_[i];
    // The view returned points into the caller's buffer, so it holds only until that buffer is
    // reused or gone.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), numbers_[i]).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

PointColumn::PointColumn(const py::handle &values)
    : first_(py::isinstance<py::tuple>(values) ? values.cast<py::tuple>()[0] : values)
{
    if (py::isinstance<py::tuple>(values))
        latitudes_.emplace(values.cast<py::tuple>()[1]);
}

geo::Point PointColumn::Read(std::size_t i, const geo::Notation &notation, core::Reading reading) const
{
    NumberText lon;
    if (!latitudes_)
        return geo::ReadPointText(first_.Text(i, lon), notation, reading);
    // A second buffer, because both views are in use at once in the call below.
    NumberText lat;
    return {geo::ReadPosition(first_.Text(i, lon), latitudes_->Text(i, lat), notation, reading), std::nullopt};
}

} // namespace pylocator
