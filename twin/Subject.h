// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The run time and core's entry points in plain types, once for each
// arithmetic, so that one program can call both on the same input and
// compare what they give.

namespace twin {

// An extended value in the x87's layout.
struct Bits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
};

// All that a call gives: what it returned (or stored, or wrote into a
// buffer), and the message of the error it raised, empty when none.
struct Outcome {
    std::string error;
    std::string text;
    double first = 0;
    double second = 0;
    Bits extended;
};

// Bit for bit and character for character; NaNs match whatever their bits,
// as nothing shows them but as "NAN".
bool Same(const Outcome &a, const Outcome &b);

// The steps that lead to the distance's sines, cosines and arctangent: the
// sine and cosine of the three half angles (first, second), then the
// arctangent's argument and result (extended).
struct DistanceTrace {
    Outcome halfSum;
    Outcome halfDifference;
    Outcome halfLongitude;
    Outcome atanArgument;
    Outcome atan;
};

struct Subject {
    // text: the locator returned | the buffer's length and six characters.
    Outcome (*encode)(double longitude, double latitude);
    // first, second: longitude and latitude.
    Outcome (*decode)(std::string_view locator);
    // extended: the value read.
    Outcome (*read)(std::string_view text, char separator);
    // first: the value stored as a double.
    Outcome (*store)(Bits value);
    // text: the value written.
    Outcome (*write)(Bits value, char separator);
    // first: the typed position with its minutes, as typed and shifted.
    Outcome (*withMinutes)(Bits minutes, double degrees, bool shifted);
    // extended: minutes and seconds as minutes.
    Outcome (*minutesAndSeconds)(Bits minutes, Bits seconds);
    // first: the whole minutes shown of a coordinate.
    Outcome (*wholeMinutes)(double degrees);
    // first: the distance in km; second: the whole km; text: as shown.
    Outcome (*distance)(double homeL, double homeB, double posL, double posB);
    DistanceTrace (*traceDistance)(double homeL, double homeB, double posL, double posB);

    // The entry points themselves, for the benchmarks: no errors caught.
    std::string (*geoToLocator)(double longitude, double latitude);
    double (*locatorToLongitude)(std::string_view locator);
    double (*locatorToLatitude)(std::string_view locator);
    double (*distanceKm)(double homeL, double homeB, double posL, double posB);
};

namespace x87_extended {
const Subject &ThisSubject();
}

namespace soft_extended {
const Subject &ThisSubject();
}

inline const Subject &Native()
{
    return x87_extended::ThisSubject();
}

inline const Subject &Soft()
{
    return soft_extended::ThisSubject();
}

} // namespace twin
