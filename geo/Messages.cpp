// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Messages.h"

#include "geo/Characters.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <libintl.h>

namespace geo::Message {

namespace {

// The folder Initialise noted, until FollowLocale binds it.
const char *unboundFolder = nullptr;

} // namespace

void Initialise(const char *localeFolder)
{
    unboundFolder = localeFolder;
}

void FollowLocale()
{
    if (unboundFolder == nullptr)
        return;
    // Called between a failing system call and the message of its errno,
    // as gettext is, so it keeps errno as gettext does.
    const int error = errno;
    // The messages follow the user's language and character set; nothing
    // else of the locale is used, and the numbers stay C.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, unboundFolder);
    bind_textdomain_codeset(kDomain, "UTF-8");
    unboundFolder = nullptr;
    errno = error;
}

namespace {

// The argument a placeholder at the start of `text` names (%s the next one,
// %N$s the Nth), and the placeholder's length; 0 where none starts there.
std::size_t Placeholder(std::string_view text, std::size_t &next, std::size_t &argument)
{
    if (text.starts_with("%s")) {
        argument = next++;
        return 2;
    }
    if (text.size() >= 4 && text[0] == '%' && text[1] >= '1' && text[1] <= '9' && text.substr(2, 2) == "$s") {
        argument = static_cast<std::size_t>(text[1] - '1');
        return 4;
    }
    return 0;
}

} // namespace

std::string Argument::Shown() const
{
    return shownAlready_ ? std::string(text_) : Escaped(text_);
}

std::string Composed(const char *translated, std::initializer_list<Argument> arguments)
{
    std::string out;
    const std::string_view text(translated);
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t argument = 0;
        const std::size_t length = Placeholder(text.substr(i), next, argument);
        if (length > 0) {
            if (argument < arguments.size())
                out += (arguments.begin() + argument)->Shown();
            i += length;
        } else {
            // %% is one %
            out += text[i];
            i += text.substr(i).starts_with("%%") ? 2 : 1;
        }
    }
    return out;
}

std::string Translated(const char *text, std::initializer_list<Argument> arguments)
{
    FollowLocale();
    return Composed(dgettext(kDomain, text), arguments);
}

std::string Digits(std::uint64_t value)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

std::string BadLocatorLength(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    FollowLocale();
    return Composed(dngettext(kDomain, "'%s' is no locator: it has %s character, a locator has 2, 4, 6, 8, 10 or 12",
                              "'%s' is no locator: it has %s characters, a locator has 2, 4, 6, 8, 10 or 12",
                              characters),
                    {text, Digits(characters)});
}

std::string BadLocatorCharacter(std::string_view text, std::size_t position)
{
    // Pairs alternate between letters and digits; only the field's letters stop at R.
    const std::size_t pair = (position - 1) / 2;
    const std::string expected = pair == 0       ? Translated("a letter A-R")
                                 : pair % 2 == 1 ? Translated("a digit")
                                                 : Translated("a letter A-X");
    return Translated("'%s' is no locator: character %s must be %s", {text, Digits(position), expected});
}

std::string NotANumber(std::string_view text)
{
    return Translated("'%s' is not a number", {text});
}

std::string CommaWithoutOption(std::string_view text)
{
    return Translated("'%s': a comma is a decimal separator only with --comma", {text});
}

std::string NotFinite(std::string_view text)
{
    return Translated("'%s' is not a finite number", {text});
}

std::string LongitudeOutOfRange(std::string_view text)
{
    return Translated("longitude '%s' is out of range (-180 to 180)", {text});
}

std::string LatitudeOutOfRange(std::string_view text)
{
    return Translated("latitude '%s' is out of range (-90 to 90)", {text});
}

std::string SixtyOrMore(std::string_view text)
{
    return Translated("'%s': minutes and seconds must be below 60", {text});
}

std::string SignAndLetter(std::string_view text)
{
    return Translated("'%s': a sign and a hemisphere letter do not go together", {text});
}

std::string SameAxis(std::string_view first, std::string_view second)
{
    return Translated("'%s' and '%s' are on the same axis", {first, second});
}

std::string MissingField()
{
    return Translated("missing field");
}

std::string ExtraField(std::string_view text)
{
    return Translated("unexpected field '%s'", {text});
}

std::string NoneOf(std::string_view option, std::string_view value, std::string_view choices)
{
    return Translated("%s: '%s' is none of %s", {option, value, choices});
}

std::string UnknownField(std::string_view option, std::string_view name, std::string_view offered)
{
    return Translated("%s: there is no field '%s'; the fields are %s", {option, name, offered});
}

std::string FieldTwice(std::string_view option, std::string_view name)
{
    return Translated("%s: field '%s' is named twice", {option, name});
}

} // namespace geo::Message
