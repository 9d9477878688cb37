// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "map/MapRequest.h"
#include "map/Scene.h"

#include <string>

namespace map {

// The scene drawn by cairo, the same calls on an SVG, PNG or PDF surface,
// its text in DejaVu Sans; the file's bytes. The same scene gives the same
// bytes: the PDF's dates are the scene's time. std::runtime_error where
// cairo fails.
std::string Paint(const Scene &scene, Format format);

} // namespace map
