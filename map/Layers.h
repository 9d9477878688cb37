// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "map/Ground.h"
#include "map/MapRequest.h"
#include "map/Scene.h"
#include "map/Shapes.h"

// The layers of a scene, each appended to it in the projection's coordinates.

namespace map {

struct Layout {
    const MapRequest &request;
    const Projection &projection;
    const Shaper &shaper;
    Scene &scene;
    double fontPx;
};

void AddGround(const Layout &layout, const Ground &ground);
void AddNight(const Layout &layout);
void AddGrid(const Layout &layout);
void AddRingsAndRays(const Layout &layout);
void AddBearingLabels(const Layout &layout);
void AddContacts(const Layout &layout);
void AddLegend(const Layout &layout);

// The colour of a band's dots and paths.
Colour BandColour(const std::string &band);

} // namespace map
