// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "map/MapRequest.h"
#include "map/Scene.h"

#include <streambuf>

namespace map {

// The scene drawn by cairo, the same calls on an SVG, PNG or PDF surface,
// its text in DejaVu Sans, its bytes written to `out` as cairo gives them.
// The same scene gives the same bytes: the PDF's dates are the scene's
// time. std::runtime_error where cairo fails or `out` takes less.
void Paint(const Scene &scene, Format format, std::streambuf &out);

// For a program's end, with no surface left: gives the fonts that cairo and
// fontconfig keep for the process back, so that a leak check finds only
// what the program itself left.
void GiveBackFonts();

} // namespace map
