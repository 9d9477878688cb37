// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Layers.h"

#include "geo/Messages.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace map {

namespace {

// Draws the map's reference lines: distance rings and rays, bearing labels outside the disc, and
// the grid of meridians and parallels. Rings and rays are built directly in kilometres about the
// centre, whereas AddGrid samples lines in degrees and has layout.shaper turn them into pieces.
// Labels are placed in pixels, which PixelOf derives from the scene's centre and scale.
constexpr Colour kRing{0.3, 0.3, 0.4, 0.55};
constexpr Colour kGridLine{0.2, 0.3, 0.55, 0.5};
constexpr Colour kRingLabel{0.2, 0.2, 0.3};
constexpr double kRingPx = 0.7;
constexpr double kGridPx = 0.6;
constexpr int kRayStep = 30;
constexpr int kMostRings = 8;
// Ring steps, in the unit: round numbers 1, 2, 2.5 and 5 of each power of ten.
constexpr std::array<double, 4> kRoundSteps{1, 2, 2.5, 5};

// Tries steps in ascending order and returns the first that fits at most kMostRings times into the
// radius: for 5000, 500 would fit 10 times, so the step is 1000. The radius must be finite, or the
// search would not end.
double RingStep(double radius)
{
    for (double power = 1;; power *= 10)
        for (const double step : kRoundSteps)
            if (radius / (step * power) <= kMostRings)
                return step * power;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The unit's symbol in the user's language, each written out for the
// catalogue (in German the nautical mile is sm).
std::string Symbol(const geo::DistanceUnit &unit)
{
    using geo::Message::Translated;
    if (unit.name == geo::kMiles.name)
        return Translated("mi");
    if (unit.name == geo::kNauticalMiles.name)
        return Translated("nmi");
    return Translated("km");
}

struct PixelOf {
    const Scene &scene;
    double X(Xy p) const { return scene.centrePx + p.x * scene.pxPerKm; }
    // Projection y grows northwards but pixel y grows downwards, hence the minus.
    double Y(Xy p) const { return scene.centrePx - p.y * scene.pxPerKm; }
};

} // namespace

void AddRingsAndRays(const Layout &layout)
{
    Scene &scene = layout.scene;
    const geo::DistanceUnit &unit = layout.request.unit;
    const std::string symbol = Symbol(unit);
    const double radius = scene.radiusKm / unit.kilometres;
    const double step = RingStep(radius);
    Lines rings{{}, kRing, kRingPx, true};
    std::vector<Label> labels;
    const PixelOf pixel{scene};
    // Stops just short of the radius, so no ring falls on the rim itself: a radius of 5000 with
    // step 1000 gives rings at 1000 to 4000. With a radius of 1 or less there are none.
    for (double d = step; d < radius * 0.999; d += step) {
        rings.lines.push_back(CircleAbout(d * unit.kilometres));
        const Xy at = Along(0, d * unit.kilometres);
        labels.push_back(
            {pixel.X(at) + 2, pixel.Y(at) - 2, Number(d) + " " + symbol, layout.fontPx * 0.8, 0, 1, false, kRingLabel});
    }
    Lines rays{{}, kRing, kRingPx};
    for (int bearing = 0; bearing < 360; bearing += kRayStep)
        rays.lines.push_back({{0, 0}, Along(bearing, scene.radiusKm)});
    scene.items.emplace_back(std::move(rings));
    scene.items.emplace_back(std::move(rays));
    for (Label &label : labels)
        scene.items.emplace_back(std::move(label));
}

// Outside the disc: the rays' bearings, and N above north's.
void AddBearingLabels(const Layout &layout)
{
    Scene &scene = layout.scene;
    const PixelOf pixel{scene};
    for (int bearing = 0; bearing < 360; bearing += kRayStep) {
        // The offset comes to 1.2 font sizes relative to RimPx. The N below uses 2.2, so it stands
        // clear of the 0° label on the same ray.
        const Xy at = Along(bearing, scene.radiusKm * (1 + 0.6 * layout.fontPx / RimPx(scene.sizePx) * 2));
        scene.items.emplace_back(
            Label{pixel.X(at), pixel.Y(at), std::to_string(bearing) + "°", layout.fontPx, 0.5, 0.5});
    }
    const Xy north = Along(0, scene.radiusKm * (1 + 2.2 * layout.fontPx / RimPx(scene.sizePx)));
    scene.items.emplace_back(Label{pixel.X(north), pixel.Y(north), "N", layout.fontPx * 1.3, 0.5, 0.5, true});
}

// Locator fields, 20 by 10 degrees, or on a map of less than 3000 km their
// squares, 2 by 1 degrees.
void AddGrid(const Layout &layout)
{
    constexpr double kSquaresBelowKm = 3000;
    // At exactly 3000 km the map still gets the coarser fields.
    const bool squares = layout.scene.radiusKm < kSquaresBelowKm;
    const double lonStep = squares ? 2 : 20;
    const double latStep = squares ? 1 : 10;
    constexpr double kSample = 0.5;
    Lines grid{{}, kGridLine, kGridPx};
    const auto add = [&](const std::vector<geo::Position> &line) {
        for (Polyline &piece : layout.shaper.Line(line))
            grid.lines.push_back(std::move(piece));
    };
    // Stops before 180, which is the same meridian as -180; fields give 18 meridians.
    for (double lon = -180; lon < 180; lon += lonStep) {
        std::vector<geo::Position> meridian;
        // Half degrees are exact in binary, so the sum reaches 90 exactly and the meridian ends at
        // the pole, after 361 points.
        for (double lat = -90; lat <= 90; lat += kSample)
            meridian.push_back({lon, lat});
        add(meridian);
    }
    // Starts one step in and stops before 90, because at the poles a parallel shrinks to a point;
    // fields give 17, from -80 to 80.
    for (double lat = -90 + latStep; lat < 90; lat += latStep) {
        std::vector<geo::Position> parallel;
        for (double lon = -180; lon <= 180; lon += kSample)
            parallel.push_back({lon, lat});
        add(parallel);
    }
    layout.scene.items.emplace_back(std::move(grid));
}

} // namespace map
