// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LongPathStart.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

using GeographicLib::Math;

namespace geo {

namespace {

// Each secant step about squares the flattening's share in the miss, so four
// passes or so reach this; 1e-11 radians on the auxiliary sphere is 64 µm.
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

// The two points on the auxiliary sphere, and the longitude the geodesic
// sweeps on the ellipsoid.
struct Problem {
    double flattening;
    Reduced u1, u2;
    double sweep;
};

// One pass of the series at the auxiliary sphere's longitude lambda: the
// longitude it gives back (NaN where it has none), and the geodesic that
// lambda stands for.
struct Pass {
    double lambda, next;
    ArcStart start;
};

Pass SeriesPass(const Problem &problem, double lambda)
{
    // Other way round, less than one and a half circuits: the branch that
    // the arc's sign below stands for.
    if (!(std::fabs(lambda) > Math::pi() && std::fabs(lambda) < 3 * Math::pi()))
        return Pass{lambda, Math::NaN(), {}};
    const double f = problem.flattening;
    const Reduced &u1 = problem.u1, &u2 = problem.u2;
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double east = u2.cosine * sinLambda, north = u1.cosine * u2.sine - u1.sine * u2.cosine * cosLambda;
    // Between half a circle and a whole one the arc's sine is negative;
    // beyond a whole one, close to the start, positive again.
    const bool pastCircuit = std::fabs(lambda) > 2 * Math::pi();
    const double chord = std::hypot(east, north);
    const double sinSigma = pastCircuit ? chord : -chord;
    const double cosSigma = u1.sine * u2.sine + u1.cosine * u2.cosine * cosLambda;
    const double sigma = std::atan2(sinSigma, cosSigma) + 2 * Math::pi();
    const double sinAlpha = u1.cosine * u2.cosine * sinLambda / sinSigma;
    const double cos2Alpha = 1 - sinAlpha * sinAlpha;
    const double cos2SigmaM = cos2Alpha == 0 ? 0 : cosSigma - 2 * u1.sine * u2.sine / cos2Alpha;
    const double c = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
    const double series = sigma + c * sinSigma * (cos2SigmaM + c * cosSigma * (2 * cos2SigmaM * cos2SigmaM - 1));
    const double next = problem.sweep + (1 - c) * f * sinAlpha * series;
    const double az = std::atan2(east, north) / Math::degree() + (pastCircuit ? 0 : 180);
    return Pass{lambda, next, ArcStart{az, sigma / Math::degree()}};
}

} // namespace

std::optional<ArcStart> LongPathStart(Position from, Position to)
{
    const double f = GeographicLib::Geodesic::WGS84().Flattening();
    const double lon12 = Math::AngDiff(from.lon, to.lon);
    const Problem problem{f, ReducedLatitude(from.lat, f), ReducedLatitude(to.lat, f),
                          (lon12 > 0 ? lon12 - 360 : lon12 + 360) * Math::degree()};
    // The answer is the longitude that the series gives back. Vincenty
    // repeats the series until it does, but close to a whole circuit the
    // repetition runs round in a circle; secant steps on the difference
    // converge there too, and faster elsewhere.
    Pass before = SeriesPass(problem, problem.sweep);
    Pass last = SeriesPass(problem, before.next);
    for (int pass = 2; pass < kPasses; ++pass) {
        const double miss = last.next - last.lambda;
        // Also false for NaN: no longitude given back, or the points meet on the sphere.
        if (!(std::fabs(miss) < 2 * Math::pi()))
            return std::nullopt;
        if (std::fabs(miss) < kConvergedRadians)
            return last.start;
        const double slope = (miss - (before.next - before.lambda)) / (last.lambda - before.lambda);
        before = last;
        last = SeriesPass(problem, last.lambda - miss / slope);
    }
    return std::nullopt;
}

} // namespace geo
