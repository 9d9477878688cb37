// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/UtcTime.h"

#include <charconv>
#include <cstdio>

namespace map {

namespace {

// Converts between UTC times and their text. PartsOf splits a time into calendar and clock fields,
// from which MinuteText and IsoText print; ReadUtc goes the other way, checking the layout, the
// digits and the ranges before it builds a time, and gives nullopt for text it refuses.
struct Parts {
    int year;
    unsigned month;
    unsigned day;
    long hours;
    long minutes;
    long seconds;
};

Parts PartsOf(std::chrono::sys_seconds time)
{
    // Floor, not truncation, keeps the clock part from going negative before 1970: -1 s is
    // 23:59:59 on 1969-12-31.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<long>(clock.hours().count()),
            static_cast<long>(clock.minutes().count()),
            static_cast<long>(clock.seconds().count())};
}

// Digits [at, at + count) as a number, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (text.size() < at + count)
        return -1;
    int value = -1;
    const char *begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + count, value);
    // from_chars stops at the first non-digit and accepts a minus, so "1a" fails by its end and
    // "-5" by its sign.
    return error == std::errc() && end == begin + count && value >= 0 ? value : -1;
}

} // namespace

std::optional<std::chrono::sys_seconds> ReadUtc(std::string_view text)
{
    if (text.ends_with('Z') || text.ends_with('z'))
        text.remove_suffix(1);
    // 16 characters are a time to the minute, as 2026-01-02T03:04, and 19 have the seconds too.
    // The check must stay ahead of the fixed indices below, which would otherwise read past a
    // shorter text.
    if (text.size() != 16 && text.size() != 19)
        return std::nullopt;
    const bool separated = text[4] == '-' && text[7] == '-' &&
                           (text[10] == 'T' || text[10] == 't' || text[10] == ' ') && text[13] == ':' &&
                           (text.size() == 16 || text[16] == ':');
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hours = Digits(text, 11, 2);
    const int minutes = Digits(text, 14, 2);
    const int seconds = text.size() == 19 ? Digits(text, 17, 2) : 0;
    // A field that Digits refused is -1 and falls out here, before the casts to unsigned. Second
    // 60 is refused as well.
    if (!separated || year < 0 || month < 0 || day < 0 || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 ||
        seconds < 0 || seconds > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches what the digits alone can't tell, such as month 13 or 2025-02-29.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::seconds(seconds);
}

std::string MinuteText(std::chrono::sys_seconds time)
{
    const Parts p = PartsOf(time);
    char text[64];
    // The seconds are dropped, not rounded: 12:34:59 prints as 12:34.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld UTC", p.year, p.month, p.day, p.hours, p.minutes);
    return text;
}

std::string IsoText(std::chrono::sys_seconds time)
{
    const Parts p = PartsOf(time);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", p.year, p.month, p.day, p.hours, p.minutes,
                  p.seconds);
    return text;
}

} // namespace map
