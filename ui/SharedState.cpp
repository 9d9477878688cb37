// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SharedState.h"

// Defines the variables through which the button commands, the map and start-up pass values.
TfrmLoc *frmLoc = nullptr;

double GeoL = 0, GeoB = 0;
double HomeL = 0, HomeB = 0;
double MarkL = 0, MarkB = 0;
core::LocatorBuffer LocBuf;
double LocL = 0, LocB = 0;
double LocLMin = 0, LocBMin = 0;
double Dist = 0;
// Zero matches no map, so RedrawMap returns at once.
char MapMode = 0;
