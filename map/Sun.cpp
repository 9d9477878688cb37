// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Sun.h"

#include <cmath>
#include <numbers>

namespace map {

namespace {

// Finds the point under the sun from a UTC time. The time becomes centuries from J2000, which give
// the sun's apparent longitude and the tilt of the axis, and from these the latitude; the equation
// of time and the time of day give the longitude. Angles stay in degrees up to the trigonometric
// calls.
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525;
constexpr double kSecondsPerDay = 86400;

double Sin(double degrees)
{
    return std::sin(degrees * kDegree);
}

double Cos(double degrees)
{
    return std::cos(degrees * kDegree);
}

} // namespace

geo::Position SubsolarPoint(std::chrono::sys_seconds time)
{
    const double seconds = static_cast<double>(time.time_since_epoch().count());
    const double julianDay = kUnixEpochJulianDay + seconds / kSecondsPerDay;
    // Zero at 2000-01-01 12:00 and negative before: 946728000 s are 10957.5 days, which added to
    // the epoch's day make 2451545.
    const double t = (julianDay - kJ2000) / kDaysPerCentury;
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = Sin(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          Sin(2 * meanAnomaly) * (0.019993 - 0.000101 * t) + Sin(3 * meanAnomaly) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * Sin(omega);
    const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = meanObliquity + 0.00256 * Cos(omega);
    const double declination = std::asin(Sin(obliquity) * Sin(apparentLongitude)) / kDegree;
    const double y = std::pow(std::tan(obliquity / 2 * kDegree), 2);
    // The sum is in radians; dividing by kDegree makes degrees, and the earth turns one degree in
    // 4 minutes.
    const double equationOfTime =
        4 / kDegree *
        (y * Sin(2 * meanLongitude) - 2 * eccentricity * Sin(meanAnomaly) +
         4 * eccentricity * y * Sin(meanAnomaly) * Cos(2 * meanLongitude) - 0.5 * y * y * Sin(4 * meanLongitude) -
         1.25 * eccentricity * eccentricity * Sin(2 * meanAnomaly)); // minutes
    const double minutesOfDay = std::fmod(seconds / 60, 24 * 60.0);
    // Noon is minute 720. At 18:00 with no equation of time, (720 - 1080) / 4 gives -90. The
    // remainder also evens out the negative minutes of times before 1970: -360 gives 270, again
    // -90.
    const double lon = std::remainder((720 - minutesOfDay - equationOfTime) / 4, 360.0);
    return {lon, declination};
}

} // namespace map
