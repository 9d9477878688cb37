// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

namespace cli::Message {

using geo::Message::Digits;
using geo::Message::Translated;

// Builds the command line's own texts, one function for each message, so that callers pass values
// and never wording. Each function hands an English template to Translated together with the
// values for its %s marks, in the order in which they stand. Numbers go through Digits first, and
// a message placed inside another one is wrapped in Whole. The functions keep no state, and they
// return the text without printing it or throwing.
std::string EmptyLine()
{
    return Translated("empty line");
}

// The limit is in bytes, not characters, so a letter that takes two bytes in UTF-8 counts twice.
std::string LineTooLong(std::size_t limit)
{
    return Translated("line longer than %s bytes", {Digits(limit)});
}

std::string OnLine(std::size_t line, std::string_view message)
{
    return Translated("line %s: %s", {Digits(line), geo::Message::Whole{message}});
}

// The same with the file's name in front, for input where a line number alone would not tell which
// file is meant.
std::string InFileOnLine(std::string_view file, std::size_t line, std::string_view message)
{
    return Translated("%s: line %s: %s", {file, Digits(line), geo::Message::Whole{message}});
}

// A bare noun without capital or full stop, so it can stand inside a message where a file's name
// would.
std::string StandardInput()
{
    return Translated("standard input");
}

// The counterpart for output, in the same form.
std::string StandardOutput()
{
    return Translated("standard output");
}

// For a field whose opening quote has no partner.
std::string CsvQuoteOpen()
{
    return Translated("a quoted CSV field is not closed");
}

// For text between a closing quote and the end of its field, as in "a"b.
std::string CsvAfterQuote()
{
    return Translated("a quoted CSV field goes on after its closing quote");
}

// Takes the option as it should be shown. The parser passes --foo for --foo=3, but the whole
// argument for joined short letters such as -Hx.
std::string UnknownOption(std::string_view option)
{
    return Translated("unknown option '%s'", {option});
}

// For an option whose value would be the next argument when the command line ends there.
std::string MissingValue(std::string_view option)
{
    return Translated("option '%s' needs a value", {option});
}

// The reason is a finished message of its own, set after the option and the text that was refused.
std::string NoPoint(std::string_view option, std::string_view value, std::string_view reason)
{
    return Translated("%s: '%s' is no point: %s", {option, value, geo::Message::Whole{reason}});
}

// Both bounds are named and both are allowed values: --precision with 18 gives "--precision: '18'
// is no whole number from 0 to 17". Text that is no number at all gets the same message.
std::string NotFromTo(std::string_view option, std::string_view value, std::size_t least, std::size_t most)
{
    return Translated("%s: '%s' is no whole number from %s to %s", {option, value, Digits(least), Digits(most)});
}

// For the form --name=value with a plain switch, such as --exact=1.
std::string TakesNoValue(std::string_view option)
{
    return Translated("option '%s' takes no value", {option});
}

// For an option that exists but belongs elsewhere. The parser passes the command that answers, so
// after batch encode it is encode that is named, not batch.
std::string OptionNotHere(std::string_view option, std::string_view command)
{
    return Translated("option '%s' does not apply to '%s'", {option, command});
}

// Serves both an empty command line and batch with nothing after it.
std::string MissingCommand()
{
    return Translated("missing command");
}

// The parser holds this one back until the other arguments are read, since a later --help still
// takes precedence.
std::string UnknownCommand(std::string_view command)
{
    return Translated("unknown command '%s'", {command});
}

// A sentence of its own, with capital and full stop, unlike the error texts above.
std::string TryHelp()
{
    return Translated("Try 'locator-cli --help' for more information.");
}

// The limits and defaults in this text are typed by hand. A change to the 17 digits in the option
// parser, or to the map's sizes from 64 to 16384 and its default of 1000, has to be repeated here.
std::string Help()
{
    // Three templates are joined: the requests with the general options, then adif, then map. Each
    // is translated by itself, so an edit to one leaves the other two templates as they were. The
    // second and third begin with a line break, which makes the blank line between the parts.
    return Translated("Usage: locator-cli encode [-p 2|4|6|8|10|12] [--exact] POSITION\n"
                      "       locator-cli decode [--point sw|centre] [--dm] LOCATOR\n"
                      "       locator-cli dist [--model wgs84|window|iaru] [--unit km|mi|nmi] [-f LIST]\n"
                      "                   FROM TO\n"
                      "       locator-cli batch encode|decode|dist [--from POINT] [--strict]\n"
                      "                   [-i tsv|csv] [--skip-header] [OPTION]... [FILE]...\n"
                      "Convert between positions and Maidenhead locators, and tell distances and\n"
                      "bearings.\n"
                      "\n"
                      "A POSITION is a longitude and a latitude: decimal degrees (12.5),\n"
                      "degrees:minutes[:seconds] (12:30) or with unit marks (52d31'15\"N, 13d24m),\n"
                      "each optionally with a hemisphere letter N, S, E or W that fixes its axis and\n"
                      "sign (51:18N 12:30E). Without letters the longitude comes first. FROM and TO\n"
                      "are each a locator or a position.\n"
                      "batch reads one request a line from each FILE (standard input without one, or\n"
                      "for -) and writes one line each, as soon as the line is complete.\n"
                      "\n"
                      "  -p N               locator length (default 6, the window's locator)\n"
                      "      --exact        the cell holding the exact position, no rounding\n"
                      "      --point P      sw (south-west corner, default) or centre\n"
                      "      --dm           degrees:minutes as the window shows them\n"
                      "      --model M      wgs84 (default), window or iaru\n"
                      "      --unit U       dist: distances in km (default), mi or nmi, the fields\n"
                      "                     named after it (mi, lp_mi)\n"
                      "  -f, --fields LIST  dist: only these fields, in this order (km,az)\n"
                      "      --from POINT   batch dist: every line's FROM\n"
                      "      --lat-first    positions without letters give the latitude first\n"
                      "      --comma        a comma is the decimal separator\n"
                      "  -i FORMAT          batch: tsv (default, fields split at blanks) or csv\n"
                      "      --skip-header  batch: the first line of each file is a header, not read\n"
                      "  -o FORMAT          tsv (default), csv or jsonl\n"
                      "  -H, --header       write the names of the fields as the first line\n"
                      "      --precision N  N digits (0 to 17) after the point instead of the shortest\n"
                      "                     exact form\n"
                      "      --strict       batch: stop at the first bad line\n"
                      "  -j, --jobs N       batch, adif: answer on N threads (default: every CPU the\n"
                      "                     process may use)\n"
                      "  -h, --help         show this help and exit\n"
                      "  -v, --version      show the version and exit\n"
                      "\n"
                      "A value that cannot be told is an empty field (null in jsonl). Each line of\n"
                      "batch ends in the field error, empty in an answer.\n"
                      "Exit status: 0 if all went well, 1 if some input was refused or a file could\n"
                      "not be read or written, 2 for usage errors.\n") +
           Translated("\n"
                      "Usage: locator-cli adif [--home POINT] [--overwrite] [IN [OUT]]\n"
                      "Fill in DISTANCE (km) and ANT_AZ (degrees) of an ADIF log's contacts from the\n"
                      "stations' LAT/LON or locators, reading IN (or standard input) and writing\n"
                      "OUT (or standard output); all else passes through byte for byte.\n"
                      "\n"
                      "      --home POINT   the logging station where a record has none\n"
                      "      --overwrite    replace DISTANCE and ANT_AZ already there\n") +
           Translated("\n"
                      "Usage: locator-cli map [--home POINT] [--to POINT]... [OPTION]... [LOG.adi]...\n"
                      "Draw the azimuthal-equidistant map of home on WGS84: coastlines, lakes and\n"
                      "borders, bearing rays and distance rings, each target and each contact of the\n"
                      "ADIF logs with its path, as SVG, PNG or PDF, written whole or not at all.\n"
                      "\n"
                      "      --home POINT   the centre, and the logging station where a record has none\n"
                      "                     (default: the first record's MY_ position)\n"
                      "      --to POINT     mark POINT and draw the path to it (repeatable)\n"
                      "      --long-path    draw the targets' long paths instead\n"
                      "      --no-paths     the log's contacts as dots only\n"
                      "      --radius KM    only the inner part, up to KM from home (in km whatever\n"
                      "                     --unit says)\n"
                      "      --unit U       the rings' distances in km (default), mi or nmi\n"
                      "      --grid         the locator fields (squares below 3000 km)\n"
                      "      --greyline[=TIME]  shade the night at TIME (UTC, ISO 8601; default now)\n"
                      "  -o FILE            write to FILE (default standard output)\n"
                      "      --format F     svg, png or pdf (default: FILE's extension, else png)\n"
                      "      --size PIXELS  width and height (64 to 16384, default 1000)\n");
}

} // namespace cli::Message
