// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Checks.h"

#include "Cases.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace twin {

// Runs one generated case at a time through Native() and Soft() and records where their outcomes
// part. Each check draws its inputs from a Random built on its own seed and counts one case,
// however many calls it then compares. A mismatch goes through Compare, which counts it and keeps
// the first as text; CheckDistance sorts its mismatches first and may book them to the sine or
// arctangent counter instead. Add merges one tally into another.
void Tally::Add(const Tally &other)
{
    // The receiver's own example wins and the other's only fills an empty one, so the order in
    // which tallies are added decides which example survives.
    const auto keep = [](std::string &mine, const std::string &theirs) {
        if (mine.empty())
            mine = theirs;
    };
    cases += other.cases;
    differences += other.differences;
    sineOrCosine += other.sineOrCosine;
    arctangent += other.arctangent;
    keep(firstDifference, other.firstDifference);
    keep(firstSineOrCosine, other.firstSineOrCosine);
    keep(firstArctangent, other.firstArctangent);
}

namespace {

std::string Hex(double value)
{
    std::array<char, 40> text{};
    // Hexadecimal shows the double exactly, so values one bit apart read differently, which a
    // rounded decimal would hide.
    std::snprintf(text.data(), text.size(), "%a", value);
    return text.data();
}

std::string Hex(const Bits &value)
{
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04x:%016llx", value.signAndExponent,
                  static_cast<unsigned long long>(value.significand));
    return text.data();
}

std::string Shown(const Outcome &outcome)
{
    return "{" + outcome.error + "|" + outcome.text + "|" + Hex(outcome.first) + "|" + Hex(outcome.second) + "|" +
           Hex(outcome.extended) + "}";
}

void Compare(Tally &tally, const Outcome &native, const Outcome &soft, const std::string &input)
{
    if (Same(native, soft))
        return;
    ++tally.differences;
    // The text written here is never empty, so an empty string means no example yet; later
    // mismatches only raise the counter.
    if (tally.firstDifference.empty())
        tally.firstDifference = input + ": native " + Shown(native) + ", soft " + Shown(soft);
}

} // namespace

void CheckEncoder(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    // The order of the draws is part of what a seed means: swapping these two lines would give
    // every seed another case.
    const double longitude = Coordinate(random, 180);
    const double latitude = Coordinate(random, 90);
    ++tally.cases;
    Compare(tally, Native().encode(longitude, latitude), Soft().encode(longitude, latitude),
            "encode " + Hex(longitude) + " " + Hex(latitude));
}

void CheckDecoders(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    const std::string locator = LocatorText(random);
    ++tally.cases;
    Compare(tally, Native().decode(locator), Soft().decode(locator), "decode \"" + locator + "\"");
}

// The text read, then the value read stored and written.
void CheckNumberReader(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    std::string text = NumberText(random);
    const char separator = random.Coin() ? ',' : '.';
    // The second coin is tossed only for a comma. Half of those texts become "1,5" from "1.5", the
    // others keep a point that does not match the separator.
    if (separator == ',' && random.Coin())
        std::replace(text.begin(), text.end(), '.', ',');
    ++tally.cases;
    const Outcome native = Native().read(text, separator);
    Compare(tally, native, Soft().read(text, separator), "read \"" + text + "\" with " + separator);
    // Without a value from Native there is nothing to store or write. Both sides go on from
    // Native's value, so a misreading by Soft, already counted above, does not spread into the
    // next two comparisons.
    if (!native.error.empty())
        return;
    Compare(tally, Native().store(native.extended), Soft().store(native.extended), "store " + Hex(native.extended));
    Compare(tally, Native().write(native.extended, separator), Soft().write(native.extended, separator),
            "write " + Hex(native.extended));
}

void CheckNumberWriter(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    const Bits value = ExtendedValue(random);
    const char separator = random.Coin() ? ',' : '.';
    ++tally.cases;
    Compare(tally, Native().write(value, separator), Soft().write(value, separator), "write " + Hex(value));
    Compare(tally, Native().store(value), Soft().store(value), "store " + Hex(value));
}

// Degrees with their minutes as typed and as shifted, minutes with their
// seconds, and the whole minutes shown of a coordinate.
void CheckTypedPosition(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    const Bits minutes = Minutes(random);
    const Bits seconds = Minutes(random);
    // One case in eight takes any bit pattern, NaNs and infinities included, and passes it to both
    // withMinutes and wholeMinutes.
    const double degrees = random.Below(8) == 0 ? random.AnyDouble() : Coordinate(random, 180);
    const bool shifted = random.Coin();
    ++tally.cases;
    Compare(tally, Native().withMinutes(minutes, degrees, shifted), Soft().withMinutes(minutes, degrees, shifted),
            "minutes " + Hex(minutes) + " degrees " + Hex(degrees) + (shifted ? " shifted" : ""));
    Compare(tally, Native().minutesAndSeconds(minutes, seconds), Soft().minutesAndSeconds(minutes, seconds),
            "minutes " + Hex(minutes) + " seconds " + Hex(seconds));
    Compare(tally, Native().wholeMinutes(degrees), Soft().wholeMinutes(degrees), "whole minutes of " + Hex(degrees));
}

namespace {

bool SameSinesAndCosines(const DistanceTrace &a, const DistanceTrace &b)
{
    return Same(a.halfSum, b.halfSum) && Same(a.halfDifference, b.halfDifference) &&
           Same(a.halfLongitude, b.halfLongitude);
}

} // namespace

// The whole km, as stored and shown, must agree; the unrounded km may
// differ only where a sine, cosine or arctangent differed in its last bit.
void CheckDistance(std::uint64_t seed, Tally &tally)
{
    Random random(seed);
    const Points p = DistancePoints(random);
    ++tally.cases;
    const Outcome native = Native().distance(p.homeL, p.homeB, p.posL, p.posB);
    const Outcome soft = Soft().distance(p.homeL, p.homeB, p.posL, p.posB);
    if (Same(native, soft))
        return;
    const std::string input =
        "distance " + Hex(p.homeL) + " " + Hex(p.homeB) + " to " + Hex(p.posL) + " " + Hex(p.posB);
    Outcome nativeShown = native;
    // With the unrounded km made equal, whatever still differs lies in the other fields, and the
    // case counts as a plain difference without a trace.
    nativeShown.first = soft.first;
    if (!Same(nativeShown, soft)) {
        Compare(tally, native, soft, input);
        return;
    }
    const DistanceTrace nativeTrace = Native().traceDistance(p.homeL, p.homeB, p.posL, p.posB);
    const DistanceTrace softTrace = Soft().traceDistance(p.homeL, p.homeB, p.posL, p.posB);
    const std::string example = input + ": native " + Hex(native.first) + " km, soft " + Hex(soft.first) + " km";
    // Asked before the arctangent, so a case where both differ is booked here alone.
    if (!SameSinesAndCosines(nativeTrace, softTrace)) {
        ++tally.sineOrCosine;
        if (tally.firstSineOrCosine.empty())
            tally.firstSineOrCosine = example + "; sin, cos of F, G, lambda: native " + Shown(nativeTrace.halfSum) +
                                      Shown(nativeTrace.halfDifference) + Shown(nativeTrace.halfLongitude) + ", soft " +
                                      Shown(softTrace.halfSum) + Shown(softTrace.halfDifference) +
                                      Shown(softTrace.halfLongitude);
    } else if (Same(nativeTrace.atanArgument, softTrace.atanArgument) && !Same(nativeTrace.atan, softTrace.atan)) {
        // Equal arguments with unequal results put the cause in the arctangent itself, not in the
        // steps that lead to it.
        ++tally.arctangent;
        if (tally.firstArctangent.empty())
            tally.firstArctangent = example + "; atan of " + Hex(nativeTrace.atanArgument.extended) + ": native " +
                                    Hex(nativeTrace.atan.extended) + ", soft " + Hex(softTrace.atan.extended);
    } else {
        // Reached when the sines and cosines agree but the arctangent's argument already differs,
        // or when the arctangent agrees too; neither explains the km, so it counts as a
        // difference.
        Compare(tally, native, soft, input + " (no sine, cosine or arctangent differs)");
    }
}

} // namespace twin
