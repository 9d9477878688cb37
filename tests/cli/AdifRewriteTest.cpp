// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifLog.h"
#include "cli/InputError.h"
#include "cli/Messages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Positions by name, and paths that say where they came from: the rewriting
// is checked apart from the geodesy.
cli::AdifGeometry FakeGeometry()
{
    // The three functions are set to simple arithmetic, so the numbers expected in the rows can be
    // worked out by hand, without an ellipsoid.
    cli::AdifGeometry geometry;
    geometry.locatorCentre = [](std::string_view locator) {
        if (locator == "BAD") {
            throw cli::InputError("unreadable");
        }
        // The longitude is the length of the locator: JO61 lies at 4 and JO at 2, so the number
        // written shows which locator text was handed over.
        return cli::Position{static_cast<double>(locator.size()), 1};
    };
    geometry.position = [](std::string_view lon, std::string_view) {
        return cli::Position{100, lon[0] == 'E' ? 1. : -1.};
    };
    geometry.paths = [](cli::Position from, cli::Position to, bool) {
        // Both ends can be read from the distance: from home at 7 to JO61 at 4 it is 7 * 1000 + 4
        // + 0.0004, written as 7004.000. The bearing 4.126 is written as 4.13. The small fractions
        // make the rounding to three and two decimals visible, and 359.999 would round to 360.00,
        // which the long path row expects as 0.00.
        cli::Paths paths{from.lon * 1000 + to.lon + 0.0004, cli::Bearings{to.lon + 0.126, 0},
                         cli::LongPath{40000, 359.999}};
        // Equal longitudes stand for the same place, which has no direction. A locator of seven
        // characters meets the home at 7, so its record gets 7007.000 as distance and no ANT_AZ.
        if (from.lon == to.lon) {
            paths.bearings.reset();
            paths.longPath.reset();
        }
        return paths;
    };
    return geometry;
}

// What one run wrote: the rewritten log and, kept apart from it, the messages.
struct Result {
    std::string output;
    std::string errors;
};

// Rewrites a log in memory with the home at longitude 7, the number behind the 7000 in the
// expected distances. Without overwrite, fields that already hold a value stay as they are.
Result Fill(const std::string &log, bool overwrite = false)
{
    std::stringbuf input(log);
    std::stringbuf output;
    std::ostringstream errors;
    cli::FillLog(input, output, {cli::Position{7, 7}, overwrite}, FakeGeometry(), errors);
    return {output.str(), errors.str()};
}

// The rows pin how added fields take their look from the record: the separator between its fields,
// lower-case names where its names are all lower case, and a type where its fields carry one. The
// lengths count the written value, as 8 for 7002.000.
TEST(AdifRewrite, Style)
{
    // clang-format off
    const struct { const char *name; std::string in; std::string out; } cases[] = {
        {"blank_between_fields", "<CALL:1>X <GRIDSQUARE:4>JO61 <EOR>", "<CALL:1>X <GRIDSQUARE:4>JO61 <DISTANCE:8>7004.000 <ANT_AZ:4>4.13 <EOR>"},
        {"line_per_field", "<CALL:1>X\r\n<GRIDSQUARE:2>JO\r\n<EOR>\r\n", "<CALL:1>X\r\n<GRIDSQUARE:2>JO\r\n<DISTANCE:8>7002.000\r\n<ANT_AZ:4>2.13\r\n<EOR>\r\n"},
        {"nothing_between", "<GRIDSQUARE:2>JO<EOR>", "<GRIDSQUARE:2>JO<DISTANCE:8>7002.000<ANT_AZ:4>2.13<EOR>"},
        {"lower_case_and_types", "<call:1:s>X <gridsquare:2:s>JO<eor>", "<call:1:s>X <gridsquare:2:s>JO <distance:8:n>7002.000 <ant_az:4:n>2.13<eor>"},
        {"mixed_case_writes_capitals", "<Call:1>X <gridsquare:2>JO<EOR>", "<Call:1>X <gridsquare:2>JO <DISTANCE:8>7002.000 <ANT_AZ:4>2.13<EOR>"},
        {"text_between_is_not_copied", "<CALL:1>X -- <GRIDSQUARE:2>JO<EOR>", "<CALL:1>X -- <GRIDSQUARE:2>JO <DISTANCE:8>7002.000 <ANT_AZ:4>2.13<EOR>"},
        {"empty_fields_are_filled_in_place", "<DISTANCE:0> <GRIDSQUARE:2>JO <ANT_AZ:0:N><EOR>", "<DISTANCE:8>7002.000 <GRIDSQUARE:2>JO <ANT_AZ:4:N>2.13<EOR>"},
        {"one_missing", "<ANT_AZ:1>9 <GRIDSQUARE:2>JO<EOR>", "<ANT_AZ:1>9 <GRIDSQUARE:2>JO <DISTANCE:8>7002.000<EOR>"},
        {"both_there", "<ANT_AZ:1>9 <GRIDSQUARE:2>JO <distance:1>1<EOR>", "<ANT_AZ:1>9 <GRIDSQUARE:2>JO <distance:1>1<EOR>"},
        {"long_path_north", "<GRIDSQUARE:2>JO <ANT_PATH:1>l<EOR>", "<GRIDSQUARE:2>JO <ANT_PATH:1>l <DISTANCE:9>40000.000 <ANT_AZ:4>0.00<EOR>"},
        {"same_place_distance_only", "<GRIDSQUARE:7>ABCDEFG<EOR>", "<GRIDSQUARE:7>ABCDEFG<DISTANCE:8>7007.000<EOR>"},
    };
    // clang-format on
    for (const auto &c : cases) {
        const auto result = Fill(c.in);
        EXPECT_EQ(result.output, c.out) << c.name;
        // None of these records may cause a message, not even those left unchanged or given a
        // distance only.
        EXPECT_EQ(result.errors, "") << c.name;
    }
}

TEST(AdifRewrite, OverwriteKeepsNameAndType)
{
    // Only length and data change: Distance keeps its spelling and its type n while its length
    // goes from 2 to 8, and ANT_AZ, which had no type, gets none.
    EXPECT_EQ(Fill("<GRIDSQUARE:2>JO <Distance:2:n>12 <ANT_AZ:1>9<EOR>", true).output,
              "<GRIDSQUARE:2>JO <Distance:8:n>7002.000 <ANT_AZ:4>2.13<EOR>");
}

// The messages of a run in German, from the catalogue compiled from po/de.po.
TEST(AdifRewrite, GermanMessages)
{
    // LANGUAGE takes precedence over the locale in gettext's choice of catalogue, so it has to go
    // before the messages are initialised.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    cli::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    // A null locale only asks for the current setting. Where the German locale is missing the test
    // stops here, rather than failing on the texts below.
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "de_DE.UTF-8")
        << "tools/setup.sh test installs the German locale";
    // The first record takes 14 + 2 + 5 = 21 bytes, so the second starts at offset 21, counted
    // from 0, which is the position in the message. Its ANT_PATH of X is the unreadable value.
    std::stringbuf input("<GRIDSQUARE:2>JO<EOR><GRIDSQUARE:2>JO<ANT_PATH:1>X<EOR>");
    std::stringbuf output;
    std::ostringstream errors;
    // No home is given, so the first record has no starting point. The second lacks it too but is
    // counted once, as unreadable. FillLog runs before WriteSummary as its argument, so the
    // record's message precedes the counts.
    cli::WriteSummary(cli::FillLog(input, output, {std::nullopt, false}, FakeGeometry(), errors), errors);
    EXPECT_EQ(errors.str(), "locator-cli adif: Datensatz 2 an Byte-Position 21: ANT_PATH ist keiner von S, L, G, O\n"
                            "Datensätze gelesen: 2\n"
                            "ergänzt: 0\n"
                            "unverändert: 2\n"
                            "  keine Position der eigenen Station (siehe --home): 1\n"
                            "  unlesbar, unverändert übernommen: 1\n");
    // The environment and the message setup belong to the process and outlast this test, so
    // another language is chosen for whatever runs after it.
    setenv("LANGUAGE", "en", 1);
    cli::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
}

} // namespace
