// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Layers.h"

#include "geo/Characters.h"
#include "geo/Geodesics.h"
#include "geo/Messages.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace map {

namespace {

// Draws contacts and targets as paths and dots, and a legend counting the log's contacts per band.
// AddContacts runs AddMarks twice: for the contacts in their band's colour, then for the targets
// in kTarget with paths always on. AddMarks gets each path from PathTo, which returns a straight
// ray or a sampled geodesic cut up by the layout's shaper. BandColour and AddLegend both fold case
// with Upper before consulting kBands, so a legend row has the colour of its dots. The results are
// appended to layout.scene.items.
constexpr Colour kTarget{0.85, 0.1, 0.1};
constexpr Colour kOtherBand{0.45, 0.45, 0.45};
constexpr double kPathPx = 0.8;
constexpr double kPathAlpha = 0.7;
constexpr double kSampleKm = 50;
constexpr double kMetresPerKm = 1000;

// The band must be upper case, since it is compared exactly with text folded by Upper; a
// lower-case entry would never match.
struct NamedColour {
    std::string_view band;
    Colour colour;
};

// clang-format off
constexpr std::array<NamedColour, 16> kBands{{
    {"160M", {0.40, 0.20, 0.05}}, {"80M", {0.60, 0.10, 0.60}}, {"60M", {0.35, 0.35, 0.75}},
    {"40M", {0.10, 0.30, 0.80}},  {"30M", {0.00, 0.55, 0.70}}, {"20M", {0.00, 0.55, 0.25}},
    {"17M", {0.45, 0.65, 0.00}},  {"15M", {0.80, 0.65, 0.00}}, {"12M", {0.90, 0.45, 0.00}},
    {"10M", {0.85, 0.15, 0.10}},  {"6M", {0.90, 0.10, 0.45}},  {"4M", {0.60, 0.00, 0.25}},
    {"2M", {0.20, 0.20, 0.20}},   {"70CM", {0.50, 0.30, 0.00}}, {"23CM", {0.30, 0.50, 0.50}},
    {"13CM", {0.55, 0.45, 0.65}},
}};
// clang-format on

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return geo::AsciiUpper(c); });
    return upper;
}

Colour WithAlpha(Colour colour, double alpha)
{
    colour.alpha = alpha;
    return colour;
}

// The geodesic of km from `from` leaving at az, in steps the map can follow.
std::vector<geo::Position> Geodesic(geo::Position from, double az, double km)
{
    const GeographicLib::GeodesicLine line(GeographicLib::Geodesic::WGS84(), from.lat, from.lon, az);
    // At least two steps, so that even a short path has a midpoint. 120 km gives 3 steps of 40 km
    // and 4 points, 1000 km gives 20 steps and 21 points.
    const int steps = std::max(2, static_cast<int>(std::ceil(km / kSampleKm)));
    std::vector<geo::Position> points;
    for (int i = 0; i <= steps; ++i) {
        double lat = 0;
        double lon = 0;
        // GeographicLib takes metres and yields latitude before longitude, while geo::Position is
        // filled longitude first.
        line.Position(km * kMetresPerKm * i / steps, lat, lon);
        points.push_back({lon, lat});
    }
    return points;
}

// A piece that ends at the cap is drawn on to the rim, the way it goes.
void OnToRim(Polyline &piece, double innerKm, double rimKm)
{
    // An end counts as cut from 99.9 % of innerKm outwards, so rounding does not lose it. The test
    // against zero keeps onRim from dividing by a zero radius.
    const auto atCap = [innerKm](Xy end) { return RadiusOf(end) >= innerKm * 0.999 && RadiusOf(end) > 0; };
    const auto onRim = [rimKm](Xy end) { return Xy{end.x * rimKm / RadiusOf(end), end.y * rimKm / RadiusOf(end)}; };
    // Either end may lie at the cap, so both are tested. The piece must not be empty, as back()
    // and front() are read unconditionally.
    if (atCap(piece.back()))
        piece.push_back(onRim(piece.back()));
    if (atCap(piece.front()))
        piece.insert(piece.begin(), onRim(piece.front()));
}

// The path to a contact: from home a ray, the geodesic itself (the
// projection's own property); the long path and paths from another station
// follow their geodesic.
std::vector<Polyline> PathTo(const Layout &layout, const Contact &contact)
{
    const geo::Position from = contact.from.value_or(layout.projection.Home());
    if (!contact.longPath && !contact.from)
        return {{{0, 0}, layout.projection.Forward(contact.at)}};
    const geo::Paths paths =
        contact.longPath ? geo::Wgs84Paths(from, contact.at) : geo::Wgs84ShortPath(from, contact.at);
    // The long path's own azimuth and length are taken only when it was asked for and found;
    // otherwise the bearings go with paths.km. Without bearings there is no direction to leave in,
    // so no path is returned, though AddMarks still adds the dot.
    double az = 0;
    double km = paths.km;
    if (contact.longPath && paths.longPath) {
        az = paths.longPath->az;
        km = paths.longPath->km;
    } else if (paths.bearings) {
        az = paths.bearings->az;
    } else {
        return {};
    }
    std::vector<Polyline> pieces = layout.shaper.Line(Geodesic(from, az, km));
    const double rimKm = layout.projection.RimKm();
    for (Polyline &piece : pieces)
        OnToRim(piece, rimKm - kCapKm, rimKm);
    return pieces;
}

void AddMarks(const Layout &layout, const std::vector<Contact> &contacts, bool paths, bool byBand)
{
    // The dot grows with the map but never falls below 2: a size of 900 gives 3, and 600 or less
    // gives 2.
    const double dotPx = std::max(2.0, layout.request.sizePx / 300.0);
    // Paths and dots have separate loops so that every path of this call precedes its first dot in
    // the scene's items.
    for (const Contact &contact : contacts) {
        if (!paths)
            break;
        const Colour colour = byBand ? BandColour(contact.band) : kTarget;
        layout.scene.items.emplace_back(Lines{PathTo(layout, contact), WithAlpha(colour, kPathAlpha), kPathPx});
    }
    for (const Contact &contact : contacts) {
        const Colour colour = byBand ? BandColour(contact.band) : kTarget;
        layout.scene.items.emplace_back(Dot{layout.projection.Forward(contact.at), colour, dotPx});
    }
}

} // namespace

Colour BandColour(const std::string &band)
{
    // "20m" finds the entry "20M"; an empty or unlisted band ends at kOtherBand.
    const std::string upper = Upper(band);
    for (const auto &[name, colour] : kBands)
        if (name == upper)
            return colour;
    return kOtherBand;
}

void AddContacts(const Layout &layout)
{
    AddMarks(layout, layout.request.contacts, layout.request.paths, true);
    AddMarks(layout, layout.request.targets, true, false);
}

// The bands of the log in the order of the table, the others after them;
// beyond six, in two columns.
void AddLegend(const Layout &layout)
{
    const MapRequest &request = layout.request;
    if (!request.log)
        return;
    // Keyed by the folded name, so "20m" and "20M" share one row. The map is sorted, which puts
    // the bands outside the table in byte order, an empty name first.
    std::map<std::string, std::uint64_t> counts;
    for (const Contact &contact : request.contacts)
        ++counts[Upper(contact.band)];
    std::vector<std::pair<std::string, std::uint64_t>> rows;
    for (const auto &[name, colour] : kBands)
        if (const auto found = counts.find(std::string(name)); found != counts.end())
            rows.emplace_back(*found);
    for (const auto &entry : counts)
        if (std::none_of(kBands.begin(), kBands.end(),
                         [&](const NamedColour &named) { return named.band == entry.first; }))
            rows.push_back(entry);
    constexpr std::size_t kColumn = 6;
    const double font = layout.fontPx * 0.85;
    const double line = font * 1.3;
    // Rounded up, so the first column takes the odd row: 6 rows stay in one column, 9 split into 5
    // and 4.
    const std::size_t perColumn = rows.size() > kColumn ? (rows.size() + 1) / 2 : rows.size();
    // Measured from the bottom edge; the extra line is for the count of contacts without a
    // position, which stands below the longer column.
    const double top = request.sizePx - layout.fontPx - line * static_cast<double>(perColumn + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto &[band, count] = rows[i];
        // Rows fill column by column: with 5 per column, index 7 is column 1, row 2. The minimum
        // of 1 keeps the divisor from being zero.
        const std::size_t column = i / std::max<std::size_t>(perColumn, 1);
        const std::size_t row = i % std::max<std::size_t>(perColumn, 1);
        const double x = layout.fontPx + static_cast<double>(column) * font * 8;
        const double y = top + line * static_cast<double>(row);
        // A log's bytes are not always UTF-8, which cairo's text must be.
        const std::string name = band.empty() ? geo::Message::Translated("no band") : geo::Escaped(band);
        layout.scene.items.emplace_back(Label{x, y, "●", font, 0, 0.5, false, BandColour(band)});
        layout.scene.items.emplace_back(Label{x + font * 1.2, y, name + ": " + std::to_string(count), font, 0, 0.5});
    }
    layout.scene.items.emplace_back(
        Label{layout.fontPx, top + line * static_cast<double>(perColumn),
              geo::Message::Translated("contacts without a position: %s", {std::to_string(request.withoutPosition)}),
              font, 0, 0.5});
}

} // namespace map
