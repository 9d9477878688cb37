// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The private half of the module `locator`: geo/'s and adif/'s answers for
// whole columns. Choosing, broadcasting and shaping are locator/__init__.py's.

#include "geo/Answers.h"
#include "geo/DistanceUnits.h"
#include "geo/Geodesics.h"
#include "geo/LocatorCells.h"
#include "geo/Messages.h"
#include "python/Columns.h"
#include "python/Elementwise.h"
#include "python/LogFill.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace py = pybind11;

namespace pylocator {

namespace {

// Answers whole columns for Python by running geo/'s functions element by element. Encode, Decode
// and Inverse share one course: they build their columns and outputs with the GIL held, let
// ForEach fill the outputs without it, and make the Python result once it is held again. A refused
// element is not raised but returned beside the output as an index and a message. The module
// definition at the end binds these functions and the message helpers to their Python names.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The fields of a distance, numbered as geo::DistanceUnit names them.
enum class DistField : int { Distance, Az, Baz, LpDistance, LpAz, Points };

// None when ForEach ran to the end, which with coerce it does even if elements were refused.
py::object Refused(const std::optional<Refusal> &refusal)
{
    if (!refusal)
        return py::none();
    return py::make_tuple(refusal->index, refusal->message);
}

py::tuple Encode(const py::handle &lon, const py::handle &lat, std::size_t length, bool exact, bool coerce)
{
    const Column lons(lon);
    const Column lats(lat);
    geo::Notation notation;
    // Set once for the whole column, since it depends on length and exact and not on the element.
    notation.nearestDouble = geo::ExactCell(length, exact);
    // Sized beforehand so that each element writes its own slot. A refused element leaves its slot
    // an empty string. The count is that of lon, so lat must have at least as many elements.
    std::vector<std::string> locators(lons.Size());
    const auto refusal = ForEach(locators.size(), coerce, [&](std::size_t i) {
        NumberText lonText;
        NumberText latText;
        const geo::Position position = geo::ReadPosition(lons.Text(i, lonText), lats.Text(i, latText), notation);
        locators[i] = geo::Encoded(position, length, exact);
    });
    return py::make_tuple(py::cast(locators), Refused(refusal));
}

py::tuple Decode(const py::handle &locator, bool centre, bool coerce)
{
    const Column locators(locator);
    const auto count = static_cast<py::ssize_t>(locators.Size());
    py::array_t<double> lons(count);
    py::array_t<double> lats(count);
    // Plain pointers, taken while the GIL is held, let the loop write without touching a Python
    // object.
    double *lon = lons.mutable_data();
    double *lat = lats.mutable_data();
    const auto refusal = ForEach(locators.Size(), coerce, [&](std::size_t i) {
        // Comes before the read, which may throw, so that a refused element is left as NaN.
        // Without coerce the loop ends there and the elements after it are never written.
        lon[i] = lat[i] = kNaN;
        NumberText unused;
        const geo::Locator cell = geo::Locator::Read(locators.Text(i, unused));
        const geo::Position position = centre ? geo::Centre(cell) : geo::SouthWest(cell);
        lon[i] = position.lon;
        lat[i] = position.lat;
    });
    return py::make_tuple(lons, lats, Refused(refusal));
}

// Picks one field out of the computed paths. Lengths are divided by the kilometres in one unit, so
// 185.2 km at 1.852 km to the unit gives 100. Bearings or a long path that the model did not
// supply give NaN, as does a number outside DistField.
double Chosen(DistField field, const geo::Paths &paths, long long points, double kilometres)
{
    switch (field) {
    case DistField::Distance:
        return paths.km / kilometres;
    case DistField::Az:
        return paths.bearings ? paths.bearings->az : kNaN;
    case DistField::Baz:
        return paths.bearings ? paths.bearings->baz : kNaN;
    case DistField::LpDistance:
        return paths.longPath ? paths.longPath->km / kilometres : kNaN;
    case DistField::LpAz:
        return paths.longPath ? paths.longPath->az : kNaN;
    case DistField::Points:
        return static_cast<double>(points);
    }
    return kNaN;
}

// The paths of one pair as the model computes them, and the contest's points.
struct ModelPaths {
    geo::Paths paths;
    long long points = 0;
};

// Any model name other than "window" and "iaru" ends at the WGS84 geodesics, so names have to be
// checked before. The window model gives a distance alone, which makes its bearings and long path
// NaN in Chosen. Points stay 0 for all but "iaru", and longPath matters to WGS84 only.
ModelPaths Paths(const std::string &model, const geo::Point &from, const geo::Point &to, bool longPath)
{
    if (model == "window")
        return {{geo::WindowKm(from, to), {}, {}}, 0};
    if (model == "iaru") {
        const geo::ContestPaths contest = geo::IaruPaths(from.position, to.position);
        return {contest.paths, contest.points};
    }
    return {longPath ? geo::Wgs84Paths(from.position, to.position) : geo::Wgs84ShortPath(from.position, to.position),
            0};
}

// The kilometres in one of the unit locator/__init__.py has checked.
double Kilometres(const std::string &unit)
{
    const auto *found = std::ranges::find(geo::kDistanceUnits, unit, &geo::DistanceUnit::name);
    if (found == geo::kDistanceUnits.end())
        throw std::invalid_argument("no unit " + unit);
    return found->kilometres;
}

py::tuple Inverse(const py::handle &frm, const py::handle &to, const std::string &model, const std::vector<int> &fields,
                  const std::string &unit, bool coerce)
{
    // Looked up before any column is built, so an unknown unit fails at once; pybind11 turns the
    // std::invalid_argument into a ValueError.
    const double kilometres = Kilometres(unit);
    const PointColumn froms(frm);
    const PointColumn tos(to);
    const bool window = model == "window";
    geo::Notation notation;
    notation.nearestDouble = !window; // the geodesics take the double nearest to each decimal
    // Only the second end is ever read shifted, and only for the window model; the first is read
    // as typed in each case.
    const core::Reading toReading = window ? core::Reading::ShiftedForDistance : core::Reading::AsTyped;
    // Settled once for all elements: a single long path field among those asked for is enough to
    // have it computed.
    bool longPath = false;
    for (const int field : fields)
        longPath =
            longPath || field == static_cast<int>(DistField::LpDistance) || field == static_cast<int>(DistField::LpAz);
    // The first end sets the count, so the second must have at least as many elements.
    const std::size_t count = froms.Size();
    // One row for each field in the order asked for, one column for each pair: fields {1, 0} put
    // the azimuth in row 0 and the distance in row 1.
    py::array_t<double> out({static_cast<py::ssize_t>(fields.size()), static_cast<py::ssize_t>(count)});
    // This accessor does no bounds checks and needs no GIL, so the loops below must keep to the
    // shape given above.
    auto values = out.mutable_unchecked<2>();
    const auto refusal = ForEach(count, coerce, [&](std::size_t i) {
        const auto column = static_cast<py::ssize_t>(i);
        for (std::size_t f = 0; f < fields.size(); ++f)
            values(static_cast<py::ssize_t>(f), column) = kNaN;
        // Read in a statement of its own, so that when both ends are bad the message is about the
        // first.
        const geo::Point from = froms.Read(i, notation, core::Reading::AsTyped);
        const ModelPaths paths = Paths(model, from, tos.Read(i, notation, toReading), longPath);
        for (std::size_t f = 0; f < fields.size(); ++f)
            values(static_cast<py::ssize_t>(f), column) =
                Chosen(static_cast<DistField>(fields[f]), paths.paths, paths.points, kilometres);
    });
    return py::make_tuple(out, Refused(refusal));
}

std::string ElementMessage(const std::string &index, const std::string &message)
{
    return geo::Message::Translated("element %s: %s", {index, geo::Message::Whole{message}});
}

void Initialise(const std::string &localeFolder)
{
    // Kept for the process's life: the catalogue is bound from it.
    static std::string folder;
    folder = localeFolder;
    geo::Message::Initialise(folder.c_str());
    // Bound now, at import, rather than at the first message, which may
    // come from several threads at once.
    geo::Message::FollowLocale();
}

} // namespace

} // namespace pylocator

// The name given here must match the extension's file name, because Python looks for the init
// function PyInit__locator. The py::arg names are part of the interface too: renaming one breaks
// callers that pass it by keyword.
PYBIND11_MODULE(_locator, module)
{
    using namespace pylocator;
    module.doc() = "geo/'s and adif/'s answers for whole columns; use the module locator.";
    module.attr("__version__") = LOCATOR_VERSION;
    module.attr("LOCALE_FOLDER") = LOCATOR_PYTHON_LOCALEDIR;
    module.def("initialise", &Initialise, py::arg("locale_folder"));
    module.def("encode", &Encode, py::arg("lon"), py::arg("lat"), py::arg("length"), py::arg("exact"),
               py::arg("coerce"));
    module.def("decode", &Decode, py::arg("locator"), py::arg("centre"), py::arg("coerce"));
    // Maps each unit's name to the list of its field names, copied into Python objects at import.
    py::dict units;
    for (const geo::DistanceUnit &unit : geo::kDistanceUnits)
        units[py::str(std::string(unit.name))] =
            py::cast(std::vector<std::string>(unit.fields.begin(), unit.fields.end()));
    module.attr("DISTANCE_FIELDS") = units;
    module.def("inverse", &Inverse, py::arg("frm"), py::arg("to"), py::arg("model"), py::arg("fields"), py::arg("unit"),
               py::arg("coerce"));
    // home may be None, which pybind11/stl.h converts to an empty optional.
    module.def("fill_adif", &FillAdif, py::arg("src"), py::arg("dst"), py::arg("home"), py::arg("overwrite"));
    module.def("element_message", &ElementMessage, py::arg("index"), py::arg("message"));
    module.def(
        "none_of",
        [](const std::string &keyword, const std::string &value, const std::string &choices) {
            return geo::Message::NoneOf(keyword, value, choices);
        },
        py::arg("keyword"), py::arg("value"), py::arg("choices"));
    module.def(
        "unknown_field",
        [](const std::string &name, const std::string &offered) {
            return geo::Message::UnknownField("fields", name, offered);
        },
        py::arg("name"), py::arg("offered"));
    module.def(
        "field_twice", [](const std::string &name) { return geo::Message::FieldTwice("fields", name); },
        py::arg("name"));
}
