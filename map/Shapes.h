// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"
#include "map/Projection.h"

#include <span>
#include <vector>

// Lines and regions of the globe in the projection. Edges join their points
// straight in longitude and latitude and are split until their picture
// stays within `tolerance` km of a straight line. Near home's antipode the
// projection tears (two geodesics of one length reach each point of a short
// stretch of the antipode's parallel), so what lies within kCapKm of the
// rim is left out: a line breaks there, a region follows the inner circle
// of the cap around, as far round as it winds about the antipode.

namespace map {

using Polyline = std::vector<Xy>;

// A little more than three times the widest tear, about 33 km of the rim
// from an equatorial home.
inline constexpr double kCapKm = 100;

// The circle of km about the centre, counter-clockwise, in steps of 2 degrees.
Polyline CircleAbout(double km);

class Shaper {
public:
    Shaper(const Projection &projection, double tolerance);

    // The pieces of an open line.
    std::vector<Polyline> Line(std::span<const geo::Position> points) const;
    // A closed ring with its inside on the left (its first point not
    // repeated): the closed curves that bound it, to fill by the even-odd
    // rule. A ring about the antipode gains the inner circle of the cap.
    std::vector<Polyline> Region(std::span<const geo::Position> ring) const;
    // The inner circle of the cap, counter-clockwise.
    Polyline Circle() const;

private:
    struct Vertex;
    void Edge(const Vertex &a, const Vertex &b, std::vector<Vertex> &out, int depth) const;
    std::vector<Vertex> Traced(std::span<const geo::Position> points, bool closed) const;
    Vertex At(geo::Position position) const;
    Vertex Crossing(const Vertex &in, const Vertex &out) const;
    void Arc(const std::vector<Vertex> &run, Polyline &curve) const;

    const Projection &projection_;
    double tolerance_;
    double innerKm_;
};

} // namespace map
