# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The short path on a sphere, as a peer that only knows the sphere is given
the long path's questions: its distance in km and its initial bearing."""
import math

EARTH_RADIUS_KM = 6371.0


def sphere_paths(lon1, lat1, lon2, lat2):
    """Great-circle distance (km) and initial bearing (degrees, 0...360) between two positions."""
    phi1, phi2 = math.radians(lat1), math.radians(lat2)
    dlon = math.radians(lon2 - lon1)
    cos_arc = math.sin(phi1) * math.sin(phi2) + math.cos(phi1) * math.cos(phi2) * math.cos(dlon)
    arc = math.acos(max(-1.0, min(1.0, cos_arc)))
    bearing = math.degrees(math.atan2(math.sin(dlon) * math.cos(phi2),
                                      math.cos(phi1) * math.sin(phi2) - math.sin(phi1) * math.cos(phi2) * math.cos(dlon)))
    return arc * EARTH_RADIUS_KM, bearing % 360
