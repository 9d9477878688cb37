// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The translation of every text locator-cli writes for people, through one
// gettext domain ("locator-cli") for all its rooms, and the texts of the
// positions and locators read here. Numbers in them are plain digits, never
// formatted by the locale.

namespace geo::Message {

// Notes the locale folder of the catalogues. The user's locale is read for
// the messages only (numbers keep their point), and the catalogue bound,
// when the first message is translated: a run that tells nothing spends
// none of its start on them.
void Initialise(const char *localeFolder);

// Does what Initialise left for the first message, once after each call of
// it; also for texts that follow the locale outside this domain, such as
// the system's error texts. errno stays as it was.
void FollowLocale();

inline constexpr const char *kDomain = "locator-cli";

// A message composed before, taken into another one as it is: its input is
// shown escaped already, and a backslash escaped twice would show as two.
struct Whole {
    std::string_view message;
};

// An argument of a message: a text of the input, shown escaped, or a Whole.
// Implicit, so that a call lists its texts as they are.
class Argument {
public:
    Argument(std::string_view input) : text_(input) {}
    Argument(const std::string &input) : text_(input) {}
    Argument(const char *input) : text_(input) {}
    Argument(Whole whole) : text_(whole.message), shownAlready_(true) {}

    std::string Shown() const;

private:
    std::string_view text_;
    bool shownAlready_ = false;
};

// Every message is composed here, from a text the catalogue gave: each %s
// (c-format, so that msgfmt --check counts them) is replaced by the next
// argument, %N$s by the Nth, and %% is one %. The arguments are shown
// escaped (Escaped), so that a message holds no byte of the input that a
// terminal would act on, nor a NUL that would cut it short. A message with a count
// passes dngettext(kDomain, singular, plural, count) as `translated`.
std::string Composed(const char *translated, std::initializer_list<Argument> arguments);

// The translation of a text kept beside the code that writes it, composed.
std::string Translated(const char *text, std::initializer_list<Argument> arguments = {});

// A count as plain digits.
std::string Digits(std::uint64_t value);

std::string BadLocatorLength(std::string_view text);
std::string BadLocatorCharacter(std::string_view text, std::size_t position);
std::string NotANumber(std::string_view text);
std::string CommaWithoutOption(std::string_view text);
std::string NotFinite(std::string_view text);
std::string LongitudeOutOfRange(std::string_view text);
std::string LatitudeOutOfRange(std::string_view text);
std::string SixtyOrMore(std::string_view text);
std::string SignAndLetter(std::string_view text);
std::string SameAxis(std::string_view first, std::string_view second);
std::string MissingField();
std::string ExtraField(std::string_view text);

// A choice refused, named by its option or keyword: locator-cli's and the
// Python module's.
std::string NoneOf(std::string_view option, std::string_view value, std::string_view choices);
std::string UnknownField(std::string_view option, std::string_view name, std::string_view offered);
std::string FieldTwice(std::string_view option, std::string_view name);

} // namespace geo::Message
