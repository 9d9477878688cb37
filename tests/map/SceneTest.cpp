// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Scene.h"
#include "../GermanLocale.h"
#include "geo/DistanceUnits.h"
#include "geo/Messages.h"
#include "map/Painter.h"
#include "map/UtcTime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#ifndef LOCATOR_CLI_BUILD_LOCALEDIR
#error "the build names its catalogues' folder"
#endif

namespace {

// Builds scenes from one fixed request and checks the words drawn on the map. Texts picks the
// labels out of a scene's items, and Holds looks for a wanted one among them. A test that needs
// another radius, unit or contact changes its own copy of the request. Where the language matters,
// the catalogues are initialised before the scene is built, in the German test after the locale is
// switched. The last test also paints its scene as SVG.
std::vector<std::string> Texts(const map::Scene &scene)
{
    std::vector<std::string> texts;
    for (const map::Item &item : scene.items)
        if (const auto *label = std::get_if<map::Label>(&item))
            texts.push_back(label->text);
    return texts;
}

// The three contacts are chosen for the legend: "20m" and "20M" must fall together as "20M: 2",
// and the empty band must be counted as "no band: 1".
map::MapRequest Request()
{
    map::MapRequest request;
    request.home = {13.375, 52.520833333333336};
    request.homeName = "JO62QM";
    request.time = *map::ReadUtc("2027-03-20T12:00Z");
    request.log = true;
    request.withoutPosition = 7;
    request.contacts = {
        {{-74, 40.7}, {}, false, "20m"}, {{2.35, 48.85}, {}, false, "20M"}, {{-0.1, 51.5}, {}, false, ""}};
    return request;
}

// Compares whole labels, not parts of them, so a search for "2500 km" is not met by a label such
// as "12500 km".
bool Holds(const std::vector<std::string> &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Scene, TellsTitleRingsBearingsAndLegendInEnglish)
{
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    const auto texts = Texts(map::BuildScene(Request(), nullptr));
    for (const char *text : {"Azimuthal map of JO62QM", "2027-03-20 12:00 UTC", "N", "0°", "330°", "5000 km",
                             "15000 km", "20M: 2", "no band: 1", "contacts without a position: 7"})
        EXPECT_TRUE(Holds(texts, text)) << text;
    EXPECT_FALSE(Holds(texts, "2500 km")); // nine rings of 2500 km would be more than eight
}

TEST(Scene, RingsFollowTheRadius)
{
    map::MapRequest request = Request();
    request.radiusKm = 300;
    const auto texts = Texts(map::BuildScene(request, nullptr));
    for (const char *text : {"50 km", "250 km"})
        EXPECT_TRUE(Holds(texts, text)) << text;
    // 300 km is the map's edge itself, and the rings in steps of 50 km stop short of it.
    EXPECT_FALSE(Holds(texts, "300 km"));
}

TEST(Scene, TellsItInGermanInAGermanLocale)
{
    // ASSERT ends the test here if the locale is missing; the German texts below could not be
    // found without it.
    ASSERT_TRUE(UseGermanLocale()) << "tools/setup.sh test installs the German locale";
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    const auto texts = Texts(map::BuildScene(Request(), nullptr));
    EXPECT_TRUE(Holds(texts, "Azimutalkarte von JO62QM"));
    EXPECT_TRUE(Holds(texts, "ohne Band: 1"));
    EXPECT_TRUE(Holds(texts, "Verbindungen ohne Position: 7"));
    map::MapRequest nautical = Request();
    nautical.unit = geo::kNauticalMiles; // the world's rim at 10801 nmi: rings of 2000
    EXPECT_TRUE(Holds(Texts(map::BuildScene(nautical, nullptr)), "2000 sm")); // Seemeilen
}

// A log's band of bytes that are no UTF-8 (found by the fuzz target): the
// legend shows them escaped, and cairo draws it.
TEST(Scene, ABandOfNoUtf8IsShownEscapedAndDrawn)
{
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    map::MapRequest request = Request();
    // The literal is split because a hex escape takes every hex digit that follows: "\xff20m"
    // would be read as the one escape \xff20.
    request.contacts.push_back({{0, 0},
                                {},
                                false,
                                "\xff"
                                "20m"});
    const map::Scene scene = map::BuildScene(request, nullptr);
    // Only the band's own m is raised to M; the escape's letters stay small, and the band is
    // counted apart from 20M.
    EXPECT_TRUE(Holds(Texts(scene), "\\xff20M: 1"));
    std::stringbuf picture;
    map::Paint(scene, map::Format::Svg, picture);
    // The closing tag at the very end shows that the picture was written out to its last byte.
    EXPECT_TRUE(picture.str().ends_with("</svg>\n"));
    map::GiveBackFonts(); // for the leak check at the end, the only test that draws text
}

} // namespace
