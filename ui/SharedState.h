// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Locator.h"

// The state the window's commands share. It lives for the whole run, starts
// at zero and is never saved.

class TfrmLoc;

extern TfrmLoc *frmLoc;

extern double GeoL, GeoB;          // last read from the geo fields (red marker)
extern double HomeL, HomeB;        // home position for the distance
extern double MarkL, MarkB;        // last decoded corner (black marker)
extern core::LocatorBuffer LocBuf; // the encoder's result, the decoders' input
extern double LocL, LocB;          // decoded from the locator field
extern double LocLMin, LocBMin;    // their minutes, whole numbers as shown
extern double Dist;                // last distance, whole kilometres
extern char MapMode;               // 'W' world, 'E' Europe, 0 until start-up ends
