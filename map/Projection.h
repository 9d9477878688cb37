// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>

// The azimuthal-equidistant projection on WGS84 centred on home, by
// GeographicLib: a point lies at its geodesic distance from the centre, in
// the direction of its initial bearing. Coordinates are km, x east and y
// north of home. The whole world fits in the disc whose rim lies at the
// distance of home's antipode; the geodesics from home are its rays.

namespace map {

struct Xy {
    double x;
    double y;
};

class Projection {
public:
    explicit Projection(geo::Position home);

    Xy Forward(geo::Position position) const;
    geo::Position Home() const { return home_; }
    geo::Position Antipode() const { return {home_.lon > 0 ? home_.lon - 180 : home_.lon + 180, -home_.lat}; }
    double RimKm() const { return rimKm_; }

private:
    geo::Position home_;
    GeographicLib::AzimuthalEquidistant projection_;
    double rimKm_;
};

// The point at km along the bearing az (degrees clockwise from north).
Xy Along(double az, double km);
// The bearing of a point from the centre, degrees clockwise from north.
double BearingOf(Xy point);
double RadiusOf(Xy point);

} // namespace map
