// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built once on each arithmetic: LOCATOR_ARITHMETIC names the one.

#include "twin/Subject.h"

#include "core/Distance.h"
#include "core/Locator.h"
#include "core/TypedPosition.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"
#include "runtime/NumberReader.h"
#include "runtime/NumberWriter.h"

namespace twin::LOCATOR_ARITHMETIC {

namespace {

using rt::Extended;

// Together with ToBits the one crossing between plain Bits and this build's Extended, a type that
// stays out of Subject's signatures.
Extended FromBits(Bits value)
{
    return rt::FromX87({value.signAndExponent, value.significand});
}

Bits ToBits(Extended value)
{
    const rt::X87Layout layout = rt::ToX87(value);
    return {layout.signAndExponent, layout.significand};
}

// The call fills an outcome that lives outside the try, so fields set before an error stay beside
// its message. Only rt::Error is caught; anything else passes to the caller.
template <typename Call> Outcome Guarded(Call call)
{
    Outcome outcome;
    try {
        call(outcome);
    } catch (const rt::Error &error) {
        outcome.error = error.Message();
    }
    return outcome;
}

Outcome Encode(double longitude, double latitude)
{
    // The buffer outlives the guarded call, so its length and characters join the text even after
    // an error; the part before '|' is then empty.
    core::LocatorBuffer buffer;
    Outcome outcome = Guarded([&](Outcome &o) { o.text = core::GeoToLocator(longitude, latitude, buffer); });
    outcome.text += '|';
    // One digit, right for lengths 0 to 9: 6 gives '6'.
    outcome.text += static_cast<char>('0' + buffer.length);
    outcome.text.append(buffer.chars.data(), buffer.chars.size());
    return outcome;
}

Outcome Decode(std::string_view locator)
{
    return Guarded([&](Outcome &o) {
        // If the latitude raises an error, first still holds the longitude, so a comparison also
        // shows how far the decoding came.
        o.first = core::LocatorToLongitude(locator);
        o.second = core::LocatorToLatitude(locator);
    });
}

Outcome Read(std::string_view text, char separator)
{
    return Guarded([&](Outcome &o) { o.extended = ToBits(rt::StrToFloat(text, separator)); });
}

Outcome Store(Bits value)
{
    return Guarded([&](Outcome &o) { o.first = rt::StoreDouble(FromBits(value)); });
}

Outcome Write(Bits value, char separator)
{
    return Guarded([&](Outcome &o) { o.text = rt::FloatToStr(FromBits(value), separator); });
}

Outcome WithMinutes(Bits minutes, double degrees, bool shifted)
{
    // The plain bool keeps core's enum out of Subject's signature.
    const core::Reading reading = shifted ? core::Reading::ShiftedForDistance : core::Reading::AsTyped;
    return Guarded([&](Outcome &o) { o.first = core::WithMinutes(FromBits(minutes), degrees, reading); });
}

Outcome MinutesAndSeconds(Bits minutes, Bits seconds)
{
    return Guarded(
        [&](Outcome &o) { o.extended = ToBits(core::MinutesAndSeconds(FromBits(minutes), FromBits(seconds))); });
}

Outcome WholeMinutes(double degrees)
{
    return Guarded([&](Outcome &o) { o.first = core::WholeMinutesOf(degrees); });
}

Outcome Distance(double homeL, double homeB, double posL, double posB)
{
    return Guarded([&](Outcome &o) {
        o.first = core::DistanceKm(homeL, homeB, posL, posB);
        o.second = core::WholeKmFromHome(homeL, homeB, posL, posB);
        // The point is fixed here, so the text does not depend on a separator setting.
        o.text = rt::FloatToStr(o.second, '.');
    });
}

// The distance's first steps as it takes them, up to its arctangent.
DistanceTrace TraceDistance(double homeL, double homeB, double posL, double posB)
{
    // Takes the sum or difference in Extended and rounds to double only once, after halving.
    const auto half = [](Extended value) { return rt::StoreDouble(value / 2); };
    const auto sinCos = [](double angle) {
        const core::SineCosine both = core::SinCosDeg(angle);
        Outcome outcome;
        outcome.first = both.sine;
        outcome.second = both.cosine;
        return outcome;
    };
    // Widened before multiplying: a product of two doubles would be rounded to double first.
    const auto squared = [](double value) { return static_cast<Extended>(value) * value; };
    DistanceTrace trace;
    // An error in any step, the sines included, lands in atan's message. The lambda writes the
    // other members directly, so those finished before the error keep their values.
    trace.atan = Guarded([&](Outcome &o) {
        trace.halfSum = sinCos(half(static_cast<Extended>(homeB) + posB));
        trace.halfDifference = sinCos(half(static_cast<Extended>(homeB) - posB));
        trace.halfLongitude = sinCos(half(static_cast<Extended>(homeL) - posL));
        const double sf = trace.halfSum.first;
        const double cf = trace.halfSum.second;
        const double sg = trace.halfDifference.first;
        const double cg = trace.halfDifference.second;
        const double sl = trace.halfLongitude.first;
        const double cl = trace.halfLongitude.second;
        // Mathematically S and C add up to 1. For two equal positions sg and sl are 0 and cg and
        // cl are 1, so S is 0, C is 1, and both the argument and its arctangent are 0.
        const double S = rt::StoreDouble(squared(sg) * squared(cl) + squared(cf) * squared(sl));
        const double C = rt::StoreDouble(squared(cg) * squared(cl) + squared(sf) * squared(sl));
        const Extended argument = rt::Sqrt(rt::Divide(S, C));
        trace.atanArgument.extended = ToBits(argument);
        o.extended = ToBits(rt::Atan(argument));
    });
    return trace;
}

// Supplies the buffer core asks for, so that the signature fits Subject's pointer; errors pass
// through uncaught.
std::string GeoToLocator(double longitude, double latitude)
{
    core::LocatorBuffer buffer;
    return core::GeoToLocator(longitude, latitude, buffer);
}

} // namespace

const Subject &ThisSubject()
{
    // Built on the first call and kept for the whole run, so the reference stays valid. The
    // initialisers must follow the order of Subject's members, and a pointer left out would be
    // null.
    static const Subject subject{
        .encode = Encode,
        .decode = Decode,
        .read = Read,
        .store = Store,
        .write = Write,
        .withMinutes = WithMinutes,
        .minutesAndSeconds = MinutesAndSeconds,
        .wholeMinutes = WholeMinutes,
        .distance = Distance,
        .traceDistance = TraceDistance,
        .geoToLocator = GeoToLocator,
        .locatorToLongitude = core::LocatorToLongitude,
        .locatorToLatitude = core::LocatorToLatitude,
        .distanceKm = core::DistanceKm,
    };
    return subject;
}

} // namespace twin::LOCATOR_ARITHMETIC
