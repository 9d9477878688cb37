// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace geo {

// Degrees, east longitude and north latitude positive.
struct Position {
    double lon;
    double lat;
};

} // namespace geo
