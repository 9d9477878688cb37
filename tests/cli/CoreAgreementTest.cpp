// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program, fed text, gives what the window's core gives for the same
// values: `batch encode` the six-character locator, `batch decode` the
// south-west corner, to the last bit.

#include "core/Locator.h"
#include "core/TypedPosition.h"
#include "runtime/CheckedMath.h"
#include "runtime/NumberReader.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef LOCATOR_CLI_PROGRAM
#error "the build names the program under test"
#endif

namespace {

// The program's standard output for the given standard input.
std::vector<std::string> ProgramOutput(const std::string &arguments, const std::string &input)
{
    // Named after the test: CTest runs the tests of this file side by side.
    const std::string name = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string in = name + ".in";
    const std::string out = name + ".out";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(in) << input;
    // The arguments are not quoted, so the shell splits "batch encode" into two words and carries
    // out the redirections.
    const std::string command = std::string(LOCATOR_CLI_PROGRAM) + ' ' + arguments + " <" + in + " >" + out;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream result(out);
    std::vector<std::string> lines;
    // getline drops the line ends, and a final newline adds no empty line, so the number of lines
    // can be compared with the number of inputs.
    for (std::string line; std::getline(result, line);)
        lines.push_back(line);
    return lines;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// the program can start from the very bits the core gets. Such a text needs at most 24 characters
// and fits the buffer.
std::string Shortest(double value)
{
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value).ptr};
}

// from_chars rounds correctly and ignores the locale, which the comparison to the last bit relies
// on. Text that is no number leaves the 0.
double Parsed(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The first pair of letters runs from A to R, 18 fields of 20 degrees of longitude or 10 of
// latitude. Exactly 180 E gives (180 + 180) / 20 = 18, one past R. The locator must have at least
// two characters.
bool InAlphabet(const std::string &locator)
{
    return locator[0] <= 'R' && locator[1] <= 'R';
}

// Degrees and minutes as the window's fields hold them, written for the
// program as one coordinate: the sign in front covers both.
struct Typed {
    // Kept as text because the number 0 would lose the minus of "-0", which the program needs in
    // front of the degrees.
    const char *degrees;
    const char *minutes;
};

// clang-format off
const std::array<Typed, 2> kTypedRows[] = {
    {{{"-12", "-26"}, {"51", "30"}}},
    {{{"-12", "-30"}, {"-33", "-13"}}},
    {{{"-0", "-10"}, {"51", "30"}}},
    {{{"12", "59.7"}, {"51", "59.7"}}},
    {{{"11", "59.7"}, {"0", "0"}}},
    {{{"179", "59"}, {"89", "59"}}},
    {{{"-180", "0"}, {"-90", "0"}}},
    {{{"12.5", "0"}, {"51", "30"}}},
    {{{"1", "2.6"}, {"2", "2.3"}}},
    {{{"12", "20"}, {"51", "18"}}},
    {{{"0", "0"}, {"-0", "-7.5"}}},
};
// clang-format on

double WindowReads(const Typed &typed)
{
    // The degrees go through StoreDouble into a double first, while the minutes are handed on just
    // as StrToFloat returns them. The '.' is the decimal separator the rows use.
    const double degrees = rt::StoreDouble(rt::StrToFloat(typed.degrees, '.'));
    return core::WithMinutes(rt::StrToFloat(typed.minutes, '.'), degrees, core::Reading::AsTyped);
}

std::string AsOneCoordinate(const Typed &typed)
{
    // The minus of the minutes is dropped because the one before the degrees covers both: "-12"
    // and "-26" become -12:26, and "-0" and "-10" become -0:10.
    const std::string minutes = typed.minutes[0] == '-' ? typed.minutes + 1 : typed.minutes;
    return std::string(typed.degrees) + ':' + minutes;
}

TEST(CoreAgreement, EncodeIsTheWindowsLocator)
{
    // Positions and input lines grow together, longitude first, so that answer i belongs to
    // position i. Whatever skips one must skip the other.
    std::vector<std::pair<double, double>> positions;
    std::string input;
    for (const auto &row : kTypedRows) {
        positions.emplace_back(WindowReads(row[0]), WindowReads(row[1]));
        input += AsOneCoordinate(row[0]) + ' ' + AsOneCoordinate(row[1]) + '\n';
    }
    // The seed is fixed, so a failing position comes up again on the next run.
    std::mt19937_64 random(6);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-90, 90);
    // Random doubles, and those on and beside whole and half minutes.
    for (int i = 0; i < 20000; ++i) {
        double l = lon(random), b = lat(random);
        // Odd rounds snap to 1/120 degree, half a minute: 10.004 * 120 = 1200.48 rounds to 1200,
        // giving 10, and nextafter moves to the neighbouring double. Squares of 5 by 2.5 minutes
        // have their borders on such values, where one bit decides the letter. Longitude and
        // latitude move in opposite directions, swapped every other odd round.
        if (i % 2 == 1) {
            l = std::nextafter(std::round(l * 120) / 120, i % 4 == 1 ? -1000.0 : 1000.0);
            b = std::nextafter(std::round(b * 120) / 120, i % 4 == 1 ? 1000.0 : -1000.0);
        }
        // Snapping can land on 180 or 90 and the step then leaves the range. Such a pair is
        // dropped before either list has it.
        if (std::fabs(l) > 180 || std::fabs(b) > 90)
            continue;
        positions.emplace_back(l, b);
        input += Shortest(l) + ' ' + Shortest(b) + '\n';
    }
    const std::vector<std::string> answers = ProgramOutput("batch encode", input);
    // This has to stop the test, since the loop below indexes the answers by position.
    ASSERT_EQ(answers.size(), positions.size());
    std::size_t compared = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        core::LocatorBuffer buffer;
        const std::string expected = core::GeoToLocator(positions[i].first, positions[i].second, buffer);
        if (!InAlphabet(expected))
            continue; // rounded onto 180° E or 90° N: the window steps past the last field
        ++compared;
        // The tab is followed by the error column, which must be empty, so a reported error fails
        // here as well.
        ASSERT_EQ(answers[i], expected + "\t") << positions[i].first << ' ' << positions[i].second;
    }
    // Keeps the skip above from hollowing out the test: at most nine positions may go uncompared.
    EXPECT_GT(compared, positions.size() - 10);
}

TEST(CoreAgreement, DecodeIsTheWindowsCorner)
{
    // The bounds are inclusive: 18 field letters, ten digits and 24 letters for the last pair.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> field(0, 17), digit(0, 9), sub(0, 23), lower(0, 1);
    // AA00AA and RR99XX are the two ends of the grid, which random draws would hardly meet.
    std::vector<std::string> locators{"JO61EH", "AA00AA", "RR99XX", "IO91WM", "JJ01AN", "QF56OD", "JO61EJ"};
    for (int i = 0; i < 20000; ++i) {
        // One draw sets the case of all four letters, so a locator is wholly upper or wholly lower
        // case.
        const char base = lower(random) != 0 ? 'a' : 'A';
        locators.push_back({static_cast<char>(base + field(random)), static_cast<char>(base + field(random)),
                            static_cast<char>('0' + digit(random)), static_cast<char>('0' + digit(random)),
                            static_cast<char>(base + sub(random)), static_cast<char>(base + sub(random))});
    }
    std::string input;
    for (const std::string &locator : locators)
        input += locator + '\n';
    const std::vector<std::string> answers = ProgramOutput("batch decode --point sw", input);
    ASSERT_EQ(answers.size(), locators.size());
    for (std::size_t i = 0; i < locators.size(); ++i) {
        // The program received the locator as drawn, while the core is asked with capitals, so
        // lower case must decode to the same corner.
        std::string upper = locators[i];
        for (char &c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t tab = answers[i].find('\t');
        ASSERT_NE(tab, std::string::npos) << answers[i];
        // An answer is longitude, tab, latitude, tab and the error field; each number is cut out
        // without its tab.
        const double lon = Parsed(std::string_view(answers[i]).substr(0, tab));
        const std::size_t end = answers[i].find('\t', tab + 1); // before the empty error field
        const double lat = Parsed(std::string_view(answers[i]).substr(tab + 1, end - tab - 1));
        // Comparing the bits is stricter than ==, which takes 0.0 and -0.0 as equal. It also
        // requires the program to print enough digits to restore the double.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lon), std::bit_cast<std::uint64_t>(core::LocatorToLongitude(upper)))
            << locators[i];
        ASSERT_EQ(std::bit_cast<std::uint64_t>(lat), std::bit_cast<std::uint64_t>(core::LocatorToLatitude(upper)))
            << locators[i];
    }
}

} // namespace
