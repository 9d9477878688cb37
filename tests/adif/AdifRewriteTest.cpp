// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../GermanLocale.h"
#include "adif/AdifLog.h"
#include "geo/Messages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The logging station at the centre of JO61EH; most records name JO62QM,
// whose centre is 13.375 E, 52 + 25/48 N.
constexpr geo::Position kHome{12.375, 51.3125};

struct Geodesic {
    double azimuth; // degrees, as GeodSolve gives it (-180, 180]
    double metres;
};

// GeodSolve's inverse problem between the logging station and a position.
Geodesic GeodSolve(double lat, double lon)
{
    const std::string command = "echo " + std::to_string(kHome.lat) + " " + std::to_string(kHome.lon) + " " +
                                std::to_string(lat) + " " + std::to_string(lon) + " | GeodSolve -i -p 9";
    FILE *pipe = popen(command.c_str(), "r");
    Geodesic geodesic{};
    double backAzimuth = 0;
    const bool read =
        pipe != nullptr && std::fscanf(pipe, "%lf %lf %lf", &geodesic.azimuth, &backAzimuth, &geodesic.metres) == 3;
    if (pipe != nullptr)
        pclose(pipe);
    EXPECT_TRUE(read) << "GeodSolve answers";
    return geodesic;
}

std::string Decimals(double value, int decimals)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// The template with #KM and #AZ as the lengths of the values $KM and $AZ:
// GeodSolve's distance in km to the metre, its azimuth to 0.01° in 0...360.
std::string Expected(std::string text, const Geodesic &geodesic)
{
    const auto km = Decimals(geodesic.metres / 1000, 3);
    const auto az = Decimals(geodesic.azimuth < 0 ? geodesic.azimuth + 360 : geodesic.azimuth, 2);
    for (const auto &[key, value] : {std::pair<std::string, std::string>{"#KM", std::to_string(km.size())},
                                     {"$KM", km},
                                     {"#AZ", std::to_string(az.size())},
                                     {"$AZ", az}})
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, key.size(), value);
    return text;
}

struct Result {
    std::string output;
    std::string errors;
};

Result Fill(const std::string &log, bool overwrite = false)
{
    std::stringbuf input(log);
    std::stringbuf output;
    std::ostringstream errors;
    adif::FillLog(input, output, {kHome, overwrite}, errors);
    return {output.str(), errors.str()};
}

struct Case {
    const char *name;
    std::string in;
    std::string out;
    bool overwrite = false;
};

// clang-format off
const Case kStyleCases[] = {
    {"blank_between_fields", "<CALL:1>X <GRIDSQUARE:6>JO62QM <EOR>", "<CALL:1>X <GRIDSQUARE:6>JO62QM <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ <EOR>"},
    {"line_per_field", "<CALL:1>X\r\n<GRIDSQUARE:6>JO62QM\r\n<EOR>\r\n", "<CALL:1>X\r\n<GRIDSQUARE:6>JO62QM\r\n<DISTANCE:#KM>$KM\r\n<ANT_AZ:#AZ>$AZ\r\n<EOR>\r\n"},
    {"nothing_between", "<GRIDSQUARE:6>JO62QM<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ<EOR>"},
    {"lower_case_and_types", "<call:1:s>X <gridsquare:6:s>jo62qm<eor>", "<call:1:s>X <gridsquare:6:s>jo62qm <distance:#KM:n>$KM <ant_az:#AZ:n>$AZ<eor>"},
    {"mixed_case_writes_capitals", "<Call:1>X <gridsquare:6>JO62QM<EOR>", "<Call:1>X <gridsquare:6>JO62QM <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ<EOR>"},
    {"text_between_is_not_copied", "<CALL:1>X -- <GRIDSQUARE:6>JO62QM<EOR>", "<CALL:1>X -- <GRIDSQUARE:6>JO62QM <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ<EOR>"},
    {"empty_fields_are_filled_in_place", "<DISTANCE:0> <GRIDSQUARE:6>JO62QM <ANT_AZ:0:N><EOR>", "<DISTANCE:#KM>$KM <GRIDSQUARE:6>JO62QM <ANT_AZ:#AZ:N>$AZ<EOR>"},
    {"blank_fields_are_filled_in_place", "<DISTANCE:1> <GRIDSQUARE:6>JO62QM <ANT_AZ:2>  <EOR>", "<DISTANCE:#KM>$KM<GRIDSQUARE:6>JO62QM <ANT_AZ:#AZ>$AZ<EOR>"},
    {"one_missing", "<ANT_AZ:1>9 <GRIDSQUARE:6>JO62QM<EOR>", "<ANT_AZ:1>9 <GRIDSQUARE:6>JO62QM <DISTANCE:#KM>$KM<EOR>"},
    {"both_there", "<ANT_AZ:1>9 <GRIDSQUARE:6>JO62QM <distance:1>1<EOR>", "<ANT_AZ:1>9 <GRIDSQUARE:6>JO62QM <distance:1>1<EOR>"},
    {"overwrite_keeps_name_and_type", "<GRIDSQUARE:6>JO62QM <Distance:2:n>12 <ANT_AZ:1>9<EOR>", "<GRIDSQUARE:6>JO62QM <Distance:#KM:n>$KM <ANT_AZ:#AZ>$AZ<EOR>", true},
    // Fault: the edits were made in field order but written in byte order, and an exporter writing
    // fields alphabetically got a second record out of each one.
    {"overwrite_bearing_before_distance", "<ANT_AZ:3>123 <DISTANCE:3>456 <GRIDSQUARE:6>JO62QM <EOR>", "<ANT_AZ:#AZ>$AZ <DISTANCE:#KM>$KM <GRIDSQUARE:6>JO62QM <EOR>", true},
    {"overwrite_one_in_place_one_added", "<GRIDSQUARE:6>JO62QM <ANT_AZ:3>123<EOR>", "<GRIDSQUARE:6>JO62QM <ANT_AZ:#AZ>$AZ <DISTANCE:#KM>$KM<EOR>", true},
    // Fault: a length counting the bytes of UTF-8 right before <EOR> took in the inserted blank when
    // counted in characters; the new fields go after the last field no such reading runs past.
    {"bytes_counted_before_the_end", "<GRIDSQUARE:6>JO62QM <NAME:5>J\xC3\xB6rg<EOR>", "<GRIDSQUARE:6>JO62QM <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ <NAME:5>J\xC3\xB6rg<EOR>"},
    {"bytes_counted_twice_before_the_end", "<GRIDSQUARE:6>JO62QM <NAME:5>J\xC3\xB6rg<QTH:7>Z\xC3\xBCrich<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ <NAME:5>J\xC3\xB6rg<QTH:7>Z\xC3\xBCrich<EOR>"},
    {"bytes_counted_reaching_past_the_next_tag", "<GRIDSQUARE:6>JO62QM <NAME:14>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9<X:1>1<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ <NAME:14>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9<X:1>1<EOR>"},
    {"bytes_counted_reaching_past_every_field", "<NAME:44>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9<GRIDSQUARE:6>JO62QM<EOR>", "<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ<NAME:44>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9<GRIDSQUARE:6>JO62QM<EOR>"},
    {"bytes_counted_reaching_into_the_next_tag", "<GRIDSQUARE:6>JO62QM <NAME:9>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x<X:1>1<EOR>", "<GRIDSQUARE:6>JO62QM <NAME:9>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x<X:1>1<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ<EOR>"},
    {"bytes_counted_then_characters", "<NAME:5>J\xC3\xB6rg<GRIDSQUARE:6>JO62QM<EOR>", "<NAME:5>J\xC3\xB6rg<GRIDSQUARE:6>JO62QM<DISTANCE:#KM>$KM<ANT_AZ:#AZ>$AZ<EOR>"},
    {"characters_counted_before_the_end", "<GRIDSQUARE:6>JO62QM <NAME:4>J\xC3\xB6rg<EOR>", "<GRIDSQUARE:6>JO62QM <NAME:4>J\xC3\xB6rg <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ<EOR>"},
    {"tag_without_length_passes", "<GRIDSQUARE:6>JO62QM <APP_X> <EOR>", "<GRIDSQUARE:6>JO62QM <DISTANCE:#KM>$KM <ANT_AZ:#AZ>$AZ <APP_X> <EOR>"},
};
// clang-format on

TEST(AdifRewrite, Style)
{
    const auto geodesic = GeodSolve(52.5 + 1.25 / 60, 13.375);
    for (const auto &c : kStyleCases) {
        const auto result = Fill(c.in, c.overwrite);
        EXPECT_EQ(result.output, Expected(c.out, geodesic)) << c.name;
        EXPECT_EQ(result.errors, "") << c.name;
    }
}

// Two points of one meridian: the long path is the rest of its ellipse, twice pole to pole.
TEST(AdifRewrite, LongPathAlongTheMeridian)
{
    const auto shortPath = GeodSolve(60, kHome.lon);
    const auto poleToPole = std::abs(GeodSolve(-90, kHome.lon).metres) + GeodSolve(90, kHome.lon).metres;
    const Geodesic longPath{180, 2 * poleToPole - shortPath.metres};
    EXPECT_EQ(Fill("<LAT:11>N060 00.000 <LON:11>E012 22.500 <ANT_PATH:1>l<EOR>").output,
              Expected("<LAT:11>N060 00.000 <LON:11>E012 22.500 <ANT_PATH:1>l <DISTANCE:#KM>$KM <ANT_AZ:6>180.00<EOR>",
                       longPath));
}

// Near antipodes the long path leaves the other way round: not the short
// path's 19993.459 km at 324.47 degrees (GeodSolve follows 95.0171 degrees
// for 20040.402 km to LAT and LON).
TEST(AdifRewrite, LongPathThatIsTheShortPath)
{
    const std::string record = "<MY_LAT:11>S047 30.416<MY_LON:11>E166 56.117<LAT:11>N047 32.735<LON:11>W012 47.207"
                               "<ANT_PATH:1>L";
    EXPECT_EQ(Fill(record + "<EOR>").output, record + "<DISTANCE:9>20040.402<ANT_AZ:5>95.02<EOR>");
}

// Just west of due north, the bearing rounds up to 360.00, which ADIF writes as 0.00.
TEST(AdifRewrite, NorthIsZero)
{
    const auto geodesic = GeodSolve(60, 12 + 22.499 / 60);
    ASSERT_LT(geodesic.azimuth, 0);
    ASSERT_GT(geodesic.azimuth, -0.005);
    EXPECT_EQ(Fill("<LAT:11>N060 00.000<LON:11>E012 22.499<EOR>").output,
              Expected("<LAT:11>N060 00.000<LON:11>E012 22.499<DISTANCE:#KM>$KM<ANT_AZ:4>0.00<EOR>", geodesic));
}

TEST(AdifRewrite, SamePlaceGetsDistanceOnly)
{
    EXPECT_EQ(Fill("<GRIDSQUARE:6>JO61EH<EOR>").output, "<GRIDSQUARE:6>JO61EH<DISTANCE:5>0.000<EOR>");
}

// A stream buffer that takes no byte, as a full disk would not.
class Refusing : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// A short write is an error of its own, not any runtime_error.
TEST(AdifRewrite, ShortWriteIsItsOwnError)
{
    std::stringbuf input("<GRIDSQUARE:2>JO<EOR>");
    Refusing output;
    std::ostringstream errors;
    EXPECT_THROW(adif::FillLog(input, output, {kHome, false}, errors), adif::ShortWrite);
}

// The messages of a run in German, from the catalogue compiled from po/de.po.
TEST(AdifRewrite, GermanMessages)
{
    ASSERT_TRUE(UseGermanLocale()) << "tools/setup.sh test installs the German locale";
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    std::stringbuf input("<GRIDSQUARE:2>JO<EOR><GRIDSQUARE:2>JO<ANT_PATH:1>X<EOR>");
    std::stringbuf output;
    std::ostringstream errors;
    adif::WriteSummary(adif::FillLog(input, output, {std::nullopt, false}, errors), errors);
    EXPECT_EQ(errors.str(), "locator-cli adif: Datensatz 2 an Byte-Position 21: ANT_PATH ist keiner von S, L, G, O\n"
                            "Datensätze gelesen: 2\n"
                            "ergänzt: 0\n"
                            "unverändert: 2\n"
                            "  keine Position der eigenen Station (siehe --home): 1\n"
                            "  unlesbar, unverändert übernommen: 1\n");
    setenv("LC_ALL", "C.UTF-8", 1);
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
}

} // namespace
