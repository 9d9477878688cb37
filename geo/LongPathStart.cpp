// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LongPathStart.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

using GeographicLib::Math;

namespace geo {

namespace {

// Each pass gains a factor of about the flattening, so six or so reach
// this; a miss of 1e-11 radians on the auxiliary sphere is 64 µm.
constexpr double kConvergedRadians = 1e-11;
constexpr int kPasses = 20;

struct Reduced {
    double sine, cosine;
};

Reduced ReducedLatitude(double lat, double flattening)
{
    Reduced reduced{};
    Math::sincosd(lat, reduced.sine, reduced.cosine);
    reduced.sine *= 1 - flattening;
    Math::norm(reduced.sine, reduced.cosine);
    return reduced;
}

} // namespace

std::optional<ArcStart> LongPathStart(Position from, Position to)
{
    const double f = GeographicLib::Geodesic::WGS84().Flattening();
    const double lon12 = Math::AngDiff(from.lon, to.lon);
    const double sweep = (lon12 > 0 ? lon12 - 360 : lon12 + 360) * Math::degree();
    const Reduced u1 = ReducedLatitude(from.lat, f), u2 = ReducedLatitude(to.lat, f);
    double lambda = sweep; // the auxiliary sphere's longitude, swept the other way round
    for (int pass = 0; pass < kPasses; ++pass) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double east = u2.cosine * sinLambda, north = u1.cosine * u2.sine - u1.sine * u2.cosine * cosLambda;
        // More than half a circle: the arc's sine is negative.
        const double sinSigma = -std::hypot(east, north);
        const double cosSigma = u1.sine * u2.sine + u1.cosine * u2.cosine * cosLambda;
        const double sigma = std::atan2(sinSigma, cosSigma) + 2 * Math::pi();
        const double sinAlpha = u1.cosine * u2.cosine * sinLambda / sinSigma;
        const double cos2Alpha = 1 - sinAlpha * sinAlpha;
        const double cos2SigmaM = cos2Alpha == 0 ? 0 : cosSigma - 2 * u1.sine * u2.sine / cos2Alpha;
        const double c = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double next =
            sweep + (1 - c) * f * sinAlpha *
                        (sigma + c * sinSigma * (cos2SigmaM + c * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1)));
        // Also false for NaN, where the two points meet on the sphere.
        if (!(std::fabs(next) < 2 * Math::pi()))
            return std::nullopt;
        if (std::fabs(next - lambda) < kConvergedRadians)
            return ArcStart{std::atan2(east, north) / Math::degree() + 180, sigma / Math::degree()};
        lambda = next;
    }
    return std::nullopt;
}

} // namespace geo
