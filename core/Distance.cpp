// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Distance.h"
#include "core/DistanceConstants.h"

#include "runtime/CheckedMath.h"

using rt::Extended;

namespace core {
// Computes the distance between two points given in degrees: first along a sphere, from half sums
// and half differences of the coordinates, then corrected for the flattening. Terms are worked out
// in the extended format and stored as doubles at set places, so a rewrite that is equal in
// algebra can still change the last digits.
inline namespace LOCATOR_ARITHMETIC {

namespace {

Extended Squared(double value)
{
    // Widening one factor first makes the product extended, not a rounded double.
    return static_cast<Extended>(value) * value;
}

double Half(Extended value)
{
    return rt::StoreDouble(value / 2);
}

} // namespace

SineCosine SinCosDeg(double degrees)
{
    Extended sine = 0;
    Extended cosine = 0;
    rt::SinCos(degrees / kDegreesPerRadian, sine, cosine);
    return {static_cast<double>(sine), static_cast<double>(cosine)};
}

double DistanceKm(double homeL, double homeB, double posL, double posB)
{
    const double F = Half(static_cast<Extended>(homeB) + posB);
    const double G = Half(static_cast<Extended>(homeB) - posB);
    const double lambda = Half(static_cast<Extended>(homeL) - posL);
    const SineCosine f = SinCosDeg(F);
    const SineCosine g = SinCosDeg(G);
    const SineCosine l = SinCosDeg(lambda);

    // S and C are the squared sine and cosine of omega, half the angle between the points. On the
    // equator 90 degrees apart, both are 0.5, omega is pi/4 and D about 10018.76 km.
    const double S = rt::StoreDouble(Squared(g.sine) * Squared(l.cosine) + Squared(f.cosine) * Squared(l.sine));
    // Otherwise omega would be 0 too, and R would divide by it.
    if (S == 0)
        return 0;
    const double C = rt::StoreDouble(Squared(g.cosine) * Squared(l.cosine) + Squared(f.sine) * Squared(l.sine));
    const double omega = rt::StoreDouble(rt::Atan(rt::Sqrt(rt::Divide(S, C))));
    const double R = rt::StoreDouble(rt::Divide(rt::Sqrt(static_cast<Extended>(S) * C), omega));
    const double D = rt::StoreDouble(2 * static_cast<Extended>(omega) * kEquatorialRadiusKm);
    const double H1 = rt::StoreDouble(rt::Divide(3 * static_cast<Extended>(R) - 1, 2 * static_cast<Extended>(C)));
    const double H2 = rt::StoreDouble(rt::Divide(3 * static_cast<Extended>(R) + 1, 2 * static_cast<Extended>(S)));
    return rt::StoreDouble((1 + ((kFlattening * H1) * Squared(f.sine)) * Squared(g.cosine) -
                            ((kFlattening * H2) * Squared(f.cosine)) * Squared(g.sine)) *
                           D);
}

} // namespace LOCATOR_ARITHMETIC
} // namespace core
