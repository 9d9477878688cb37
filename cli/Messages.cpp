// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

#include <array>
#include <charconv>
#include <clocale>
#include <initializer_list>
#include <libintl.h>

namespace cli::Message {

namespace {

// Builds the texts shown to the user, each looked up by its English wording in one gettext
// catalogue and returned as a string of its own. Initialise selects the language and the
// catalogue, so it goes first. Texts with a "%s" then pass through Format, and numbers become text
// in Digits before that. Arguments are views that need to live only until the call returns, which
// lets callers pass temporaries.
constexpr const char *kDomain = "locator-cli";

// The English literal is the key of the catalogue: after a change to its wording, even a space,
// the old translation is no longer found and the English text appears. Naming the domain here
// leaves the program's default text domain alone.
const char *_(const char *text)
{
    return dgettext(kDomain, text);
}

// Puts the arguments in place of the "%s" of the translated text, in order.
std::string Format(const char *translated, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    const std::string_view text(translated);
    auto argument = arguments.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a plain "%s" is replaced, so a translation must keep the arguments in the English
        // order; a numbered form such as "%1$s" would be printed as it stands. So is any other
        // percent sign, and a "%s" for which no argument is left. Inserted text is not scanned
        // again, so a "%s" typed by the user stays as typed.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && argument != arguments.end()) {
            out += *argument++;
            // Passes over the 's'; the loop's own step covers only the '%'.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Digits(std::size_t value)
{
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room. It writes no
    // terminating null, hence the string is built from both ends.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return {digits.data(), end};
}

} // namespace

void Initialise(const char *localeFolder)
{
    // The messages follow the user's language and character set; nothing
    // else of the locale is used, and the numbers stay C.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    // Ties the domain to the folder where gettext looks for the catalogues.
    bindtextdomain(kDomain, localeFolder);
    // Translations come back in UTF-8, whatever character set LC_CTYPE names.
    bind_textdomain_codeset(kDomain, "UTF-8");
}

std::string BadLocatorLength(std::string_view text)
{
    return Format(_("'%s' is no locator: it has %s characters, a locator has 2, 4, 6, 8 or 10"),
                  {text, Digits(text.size())});
}

std::string BadLocatorCharacter(std::string_view text, std::size_t position)
{
    // The position counts from 1, as Locator::Read passes it, and each pair of characters has its
    // own kind. In "JO6X" the 'X' is character 4, so the second case applies and the message asks
    // for a digit. These cases must agree with the kRadix and kFirst tables that Fits checks
    // against. The phrase is translated by itself, then inserted whole.
    const char *expected = position <= 2   ? _("a letter A-R")
                           : position <= 4 ? _("a digit")
                           : position <= 6 ? _("a letter A-X")
                           : position <= 8 ? _("a digit")
                                           : _("a letter A-X");
    return Format(_("'%s' is no locator: character %s must be %s"), {text, Digits(position), expected});
}

std::string NotANumber(std::string_view text)
{
    return Format(_("'%s' is not a number"), {text});
}

std::string CommaWithoutOption(std::string_view text)
{
    return Format(_("'%s': a comma is a decimal separator only with --comma"), {text});
}

std::string NotFinite(std::string_view text)
{
    return Format(_("'%s' is not a finite number"), {text});
}

std::string LongitudeOutOfRange(std::string_view text)
{
    return Format(_("longitude '%s' is out of range (-180 to 180)"), {text});
}

std::string LatitudeOutOfRange(std::string_view text)
{
    return Format(_("latitude '%s' is out of range (-90 to 90)"), {text});
}

std::string SixtyOrMore(std::string_view text)
{
    return Format(_("'%s': minutes and seconds must be below 60"), {text});
}

std::string SignAndLetter(std::string_view text)
{
    return Format(_("'%s': a sign and a hemisphere letter do not go together"), {text});
}

std::string SameAxis(std::string_view first, std::string_view second)
{
    return Format(_("'%s' and '%s' are on the same axis"), {first, second});
}

std::string EmptyLine()
{
    return _("empty line");
}

std::string MissingField()
{
    return _("missing field");
}

std::string ExtraField(std::string_view text)
{
    return Format(_("unexpected field '%s'"), {text});
}

std::string LineTooLong(std::size_t limit)
{
    // The limit appears in plain digits without grouping, 65536 for example.
    return Format(_("line longer than %s bytes"), {Digits(limit)});
}

std::string OnLine(std::size_t line, std::string_view message)
{
    return Format(_("line %s: %s"), {Digits(line), message});
}

std::string UnknownOption(std::string_view option)
{
    return Format(_("unknown option '%s'"), {option});
}

std::string MissingValue(std::string_view option)
{
    return Format(_("option '%s' needs a value"), {option});
}

std::string BadValue(std::string_view value, std::string_view option)
{
    return Format(_("'%s' is not a valid value for %s"), {value, option});
}

std::string OptionNotHere(std::string_view option, std::string_view command)
{
    return Format(_("option '%s' does not apply to '%s'"), {option, command});
}

std::string MissingCommand()
{
    return _("missing command");
}

std::string UnknownCommand(std::string_view command)
{
    return Format(_("unknown command '%s'"), {command});
}

std::string TryHelp()
{
    return _("Try 'locator-cli --help' for more information.");
}

std::string ReadFailed(std::string_view reason)
{
    return Format(_("cannot read standard input: %s"), {reason});
}

std::string WriteFailed(std::string_view reason)
{
    return Format(_("cannot write standard output: %s"), {reason});
}

std::string Help()
{
    // The text is two catalogue entries, so a change to the adif part leaves the translation of
    // the first valid. Neither goes through Format, and percent signs would appear as written. One
    // side has to be a std::string, as two char pointers cannot be added.
    return _("Usage: locator-cli encode [-p 2|4|6|8|10] [--exact] POSITION\n"
             "       locator-cli decode [--point sw|centre] [--dm] LOCATOR\n"
             "       locator-cli dist [--model wgs84|window|iaru] FROM TO\n"
             "       locator-cli batch encode|decode|dist [--from POINT] [--strict] [OPTION]...\n"
             "Convert between positions and Maidenhead locators, and tell distances and bearings.\n"
             "\n"
             "A POSITION is a longitude and a latitude: decimal degrees (12.5) or\n"
             "degrees:minutes[:seconds] (12:30), each optionally with a hemisphere letter\n"
             "N, S, E or W that fixes its axis and sign (51:18N 12:30E). Without letters the\n"
             "longitude comes first. FROM and TO are each a locator or a position.\n"
             "batch reads one request a line from standard input and writes one line each.\n"
             "\n"
             "  -p N               locator length (default 6, the window's locator)\n"
             "      --exact        the cell holding the exact position, no rounding\n"
             "      --point P      sw (south-west corner, default) or centre\n"
             "      --dm           degrees:minutes as the window shows them\n"
             "      --model M      wgs84 (default), window or iaru\n"
             "      --from POINT   batch dist: every line's FROM\n"
             "      --lat-first    positions without letters give the latitude first\n"
             "      --comma        a comma is the decimal separator\n"
             "  -o FORMAT          tsv (default), csv or jsonl\n"
             "  -H                 write a header line\n"
             "      --precision N  N digits after the point instead of the shortest exact form\n"
             "      --strict       batch: stop at the first bad line\n"
             "      --help         show this help and exit\n"
             "      --version      show the version and exit\n"
             "\n"
             "Exit status: 0 if all went well, 1 if some input was refused, 2 for usage errors.\n") +
           std::string(_("\n"
                         "Usage: locator-cli adif [--home POINT] [--overwrite] [IN [OUT]]\n"
                         "Fill in DISTANCE (km) and ANT_AZ (degrees) of an ADIF log's contacts from the\n"
                         "stations' LAT/LON or locators, reading IN (or standard input) and writing\n"
                         "OUT (or standard output); all else passes through byte for byte.\n"
                         "\n"
                         "      --home POINT   the logging station where a record has none\n"
                         "      --overwrite    replace DISTANCE and ANT_AZ already there\n"));
}

// Gives callers the same lookup and filling for texts of their own. The text must match a
// catalogue entry exactly to be translated, so variable parts belong in the arguments, in the
// order of the "%s".
std::string Translated(const char *text, std::initializer_list<std::string_view> arguments)
{
    return Format(_(text), arguments);
}

} // namespace cli::Message
