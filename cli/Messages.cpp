// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

namespace cli::Message {

using geo::Message::Digits;
using geo::Message::Translated;

std::string EmptyLine()
{
    return Translated("empty line");
}

std::string ExtraField(std::string_view text)
{
    return Translated("unexpected field '%s'", {text});
}

std::string LineTooLong(std::size_t limit)
{
    return Translated("line longer than %s bytes", {Digits(limit)});
}

std::string OnLine(std::size_t line, std::string_view message)
{
    return Translated("line %s: %s", {Digits(line), message});
}

std::string UnknownOption(std::string_view option)
{
    return Translated("unknown option '%s'", {option});
}

std::string MissingValue(std::string_view option)
{
    return Translated("option '%s' needs a value", {option});
}

std::string BadValue(std::string_view value, std::string_view option)
{
    return Translated("'%s' is not a valid value for %s", {value, option});
}

std::string OptionNotHere(std::string_view option, std::string_view command)
{
    return Translated("option '%s' does not apply to '%s'", {option, command});
}

std::string MissingCommand()
{
    return Translated("missing command");
}

std::string UnknownCommand(std::string_view command)
{
    return Translated("unknown command '%s'", {command});
}

std::string TryHelp()
{
    return Translated("Try 'locator-cli --help' for more information.");
}

std::string ReadFailed(std::string_view reason)
{
    return Translated("cannot read standard input: %s", {reason});
}

std::string WriteFailed(std::string_view reason)
{
    return Translated("cannot write standard output: %s", {reason});
}

std::string Help()
{
    return Translated("Usage: locator-cli encode [-p 2|4|6|8|10|12] [--exact] POSITION\n"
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
           Translated("\n"
                      "Usage: locator-cli adif [--home POINT] [--overwrite] [IN [OUT]]\n"
                      "Fill in DISTANCE (km) and ANT_AZ (degrees) of an ADIF log's contacts from the\n"
                      "stations' LAT/LON or locators, reading IN (or standard input) and writing\n"
                      "OUT (or standard output); all else passes through byte for byte.\n"
                      "\n"
                      "      --home POINT   the logging station where a record has none\n"
                      "      --overwrite    replace DISTANCE and ANT_AZ already there\n");
}

} // namespace cli::Message
