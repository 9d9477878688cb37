// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Scene.h"

#include "geo/Messages.h"
#include "map/Layers.h"
#include "map/UtcTime.h"

namespace map {

namespace {

// Turns a request into a scene: first the scale, then the items in the order they are painted,
// later ones covering earlier ones. The layers append to the scene through the Layout's reference,
// so the order of the calls is the order of the picture. Sea, ground, night, grid, rays and
// contacts lie between Clip and Unclip; rim, labels and legend follow unclipped.
constexpr double kFontShare = 1.0 / 60;
constexpr double kTolerancePx = 0.25;
constexpr Colour kSea{0.70, 0.82, 0.92};
constexpr Colour kRim{0.25, 0.25, 0.3};
constexpr Colour kCapZone{0.85, 0.85, 0.87};

} // namespace

double RimPx(int sizePx)
{
    return kRimShare * sizePx;
}

Scene BuildScene(const MapRequest &request, const Ground *ground)
{
    const Projection projection(request.home);
    Scene scene;
    scene.sizePx = request.sizePx;
    scene.centrePx = request.sizePx / 2.0;
    scene.radiusKm = request.radiusKm.value_or(projection.RimKm());
    scene.pxPerKm = RimPx(request.sizePx) / scene.radiusKm;
    scene.time = request.time;
    const std::string heading = geo::Message::Translated("Azimuthal map of %s", {request.homeName});
    scene.title = heading + ", " + MinuteText(request.time);
    // A quarter pixel in km: at 1000 px and a rim of 20000 km, 0.0225 px per km make it about 11
    // km.
    const Shaper shaper(projection, kTolerancePx / scene.pxPerKm);
    const Layout layout{request, projection, shaper, scene, kFontShare * request.sizePx};
    const Polyline rim = CircleAbout(scene.radiusKm);
    scene.items.emplace_back(Area{{rim}, kSea});
    scene.items.emplace_back(Clip{});
    if (ground != nullptr)
        AddGround(layout, *ground);
    // Greys the ring between the cap's inner circle and the antipode's distance, where the Shaper
    // draws nothing; a smaller map never reaches it.
    if (scene.radiusKm > projection.RimKm() - kCapKm)
        scene.items.emplace_back(Area{{CircleAbout(projection.RimKm()), shaper.Circle()}, kCapZone});
    if (request.greyline)
        AddNight(layout);
    if (request.grid)
        AddGrid(layout);
    AddRingsAndRays(layout);
    AddContacts(layout);
    scene.items.emplace_back(Unclip{});
    // Drawn after Unclip, or the clip would cut off the outer half of the line's width.
    scene.items.emplace_back(Lines{{rim}, kRim, 1.2, true});
    AddBearingLabels(layout);
    AddLegend(layout);
    scene.items.emplace_back(Label{layout.fontPx, layout.fontPx, heading, layout.fontPx * 1.1, 0, 0, true});
    scene.items.emplace_back(Label{layout.fontPx, layout.fontPx * 2.6, MinuteText(request.time), layout.fontPx, 0, 0});
    return scene;
}

} // namespace map
