// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Messages.h"

#include "geo/Characters.h"

#include <array>
#include <charconv>
#include <clocale>
#include <libintl.h>

namespace geo::Message {

void Initialise(const char *localeFolder)
{
    // The messages follow the user's language and character set; nothing
    // else of the locale is used, and the numbers stay C.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, localeFolder);
    bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string Composed(const char *translated, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    const std::string_view text(translated);
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t rest = text.size() - i;
        if (text[i] != '%' || rest < 2) {
            out += text[i];
        } else if (text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (text[i + 1] == 's') {
            out += Escaped(next < arguments.size() ? *(arguments.begin() + next) : std::string_view{});
            ++next;
            ++i;
        } else if (rest >= 4 && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '$' && text[i + 3] == 's') {
            const auto place = static_cast<std::size_t>(text[i + 1] - '1');
            out += Escaped(place < arguments.size() ? *(arguments.begin() + place) : std::string_view{});
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Translated(const char *text, std::initializer_list<std::string_view> arguments)
{
    return Composed(dgettext(kDomain, text), arguments);
}

std::string Digits(std::size_t value)
{
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

std::string BadLocatorLength(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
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

} // namespace geo::Message
