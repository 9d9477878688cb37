// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "map/Ground.h"
#include "map/MapRequest.h"
#include "map/Shapes.h"

#include <string>
#include <variant>
#include <vector>

// What the map shows, computed once in the projection's own coordinates
// (km from home), for a painter to draw whatever the file's type.

namespace map {

struct Colour {
    double red;
    double green;
    double blue;
    double alpha = 1;
};

struct Area {
    std::vector<Polyline> curves; // closed; filled by the even-odd rule
    Colour colour;
};

struct Lines {
    std::vector<Polyline> lines;
    Colour colour;
    double widthPx;
    bool closed = false;
};

struct Dot {
    Xy at;
    Colour colour;
    double radiusPx;
};

// Text at a point of the picture in pixels, its anchor the share of its
// width and height left of and above the point.
struct Label {
    double xPx;
    double yPx;
    std::string text;
    double sizePx;
    double anchorX = 0;
    double anchorY = 0;
    bool bold = false;
    Colour colour{0.1, 0.1, 0.1};
};

// From here on, drawn inside the disc only; Unclip ends it.
struct Clip {};
struct Unclip {};

using Item = std::variant<Area, Lines, Dot, Label, Clip, Unclip>;

struct Scene {
    int sizePx;
    double centrePx; // of the disc, on both axes
    double pxPerKm;
    double radiusKm;   // of the rim
    std::string title; // of the document as well
    std::chrono::sys_seconds time;
    std::vector<Item> items; // in drawing order
};

// Ground (may be null): the shorelines and borders to draw.
Scene BuildScene(const MapRequest &request, const Ground *ground);

// The rim's distance from the picture's centre, in pixels.
double RimPx(int sizePx);

} // namespace map
