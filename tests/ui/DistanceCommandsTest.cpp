// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../DistanceRows.h"
#include "ExactCompare.h"
#include "WindowFixture.h"

#include "core/HomePosition.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "ui/SharedState.h"

#include <QTest>

// Exercises the two commands that work on a typed position: Button3 computes the distance to the
// home position and shows it in Label14, Button4 takes the position over as home. A test makes a
// WindowFixture, types degrees and minutes of L and then of B, clicks, and compares the label and
// the shared variables GeoL, GeoB, Dist, HomeL and HomeB with expected values. Those variables
// live outside the window, and several tests count on a new fixture standing at the default home
// again, whatever an earlier test took over. Doubles are compared bit for bit, so even a changed
// rounding step shows up.
class DistanceCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void distanceFromDefaultHome_data();
    void distanceFromDefaultHome();
    void homeTakenOver_data();
    void homeTakenOver();
    void takeOverShowsNothing();
    void failingField_data();
    void failingField();
    void overflowLeavesVariable();
    void twiceGivesTheSameText();
};

void DistanceCommandsTest::distanceFromDefaultHome_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("dist");
    for (const DistanceRow &row : kFromDefaultHome)
        QTest::newRow(row.name) << QStringList{row.fields[0], row.fields[1], row.fields[2], row.fields[3]} << row.geoL
                                << row.geoB << QString::fromUtf8(row.shown)
                                << QString::fromUtf8(row.shown).chopped(3).toDouble();
}

void DistanceCommandsTest::distanceFromDefaultHome()
{
    QFETCH(QStringList, fields);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    QFETCH(QString, shown);
    QFETCH(double, dist);
    WindowFixture f;
    f.type(fields[0], fields[1], fields[2], fields[3]);
    f.window().Button3->Click();
    QCOMPARE(f.window().Label14->text(), shown);
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
    QCOMPARE_BITS(Dist, dist);
    // The label must already have taken the size of its new text when the click returns.
    QCOMPARE(f.window().Label14->size(), f.window().Label14->sizeHint());
}

void DistanceCommandsTest::homeTakenOver_data()
{
    QTest::addColumn<QStringList>("home");
    QTest::addColumn<QStringList>("position");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("berlin_home") << QStringList{"13", "24", "52", "31"} << QStringList{"12", "20,178", "51", "16,98"} << "155 km";
    // Home is stored as typed, while Button3 moves the position by 0.001 degree in both
    // coordinates. Equal input therefore still lies about 0.13 km apart, which shows as 0 km.
    QTest::newRow("whole_degrees_home") << QStringList{"10", "0", "50", "0"} << QStringList{"10", "0", "50", "0"} << "0 km";
    // Shifted exactly onto the home position: zero apart, no longer 0/0.
    QTest::newRow("shifted_onto_home") << QStringList{"10", "0", "50", "0"} << QStringList{"9", "59,94", "49", "59,94"} << "0 km";
    // So close that the terms underflow to zero.
    QTest::newRow("underflow_to_zero") << QStringList{"0", "0", "1e-300", "0"} << QStringList{"-0", "-0,06", "-0", "-0,06"} << "0 km";
    // Exactly 116 km apart; an intermediate kept in 80 bits instead of stored shows 115 km.
    QTest::newRow("exactly_whole_kilometres") << QStringList{"12,0137", "0", "51,917020567511024", "0"} << QStringList{"13", "24", "52", "31"} << "116 km";
    // The half sum of the latitudes stays in 80 bits; stored, 2e308 overflows.
    QTest::newRow("beyond_half_of_double_range") << QStringList{"0", "0", "1e308", "0"} << QStringList{"0", "0", "1e308", "0"} << "0 km";
    // clang-format on
}

void DistanceCommandsTest::homeTakenOver()
{
    QFETCH(QStringList, home);
    QFETCH(QStringList, position);
    QFETCH(QString, shown);
    WindowFixture f;
    f.type(home[0], home[1], home[2], home[3]);
    f.window().Button4->Click();
    f.type(position[0], position[1], position[2], position[3]);
    QCOMPARE(f.failureOf([&] { f.window().Button3->Click(); }), QString());
    QCOMPARE(f.window().Label14->text(), shown);
}

// Button4 stores degrees plus minutes / 60, here 13 + 24 / 60 = 13.4, without the 0.001 degree
// that Button3 adds, and leaves the label at its starting text.
void DistanceCommandsTest::takeOverShowsNothing()
{
    WindowFixture f;
    f.type("13", "24", "52", "31");
    f.window().Button4->Click();
    QCOMPARE_BITS(HomeL, 13.4);
    QCOMPARE_BITS(HomeB, 52.516666666666666);
    QCOMPARE_BITS(GeoL, 13.4); // unshifted
    QCOMPARE_BITS(GeoB, 52.516666666666666);
    QCOMPARE(f.window().Label14->text(), QStringLiteral("Distanz"));
}

void DistanceCommandsTest::failingField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    // The fields are read in order and stored as they come, so the first empty one fixes what the
    // variables hold. With field 1 empty GeoL keeps the bare degrees, 13; with field 2 empty it is
    // complete and shifted, 13 + 30 / 60 + 0.001 = 13.501.
    QTest::newRow("degrees_L") << 0 << 7.0 << 8.0;
    QTest::newRow("minutes_L") << 1 << 13.0 << 8.0;
    QTest::newRow("degrees_B_after_shifted_L") << 2 << 13.501 << 8.0;
    QTest::newRow("minutes_B") << 3 << 13.501 << 52.0;
}

// Neither distance nor home changes; what was read before stays.
void DistanceCommandsTest::failingField()
{
    QFETCH(int, field);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    for (bool distance : {true, false}) {
        WindowFixture f;
        TfrmLoc &w = f.window();
        f.typeLeavingEmpty(field);
        // A value no click here would produce, so that any write to Dist is noticed.
        Dist = 99;
        tk::Button *button = distance ? w.Button3 : w.Button4;
        QCOMPARE(f.failureOf([&] { button->Click(); }), QStringLiteral("'' ist kein gültiger Gleitkommawert"));
        // Button4 does not shift: once both L fields are read it leaves 13.5 where Button3 leaves
        // 13.501. Before that point, with field 0 or 1 empty, the two agree.
        QCOMPARE_BITS(GeoL, distance || field < 2 ? geoL : 13.5);
        QCOMPARE_BITS(GeoB, geoB);
        QCOMPARE_BITS(Dist, 99.0);
        QCOMPARE(w.Label14->text(), QStringLiteral("Distanz"));
        QCOMPARE_BITS(HomeL, core::kDefaultHomeL);
        QCOMPARE_BITS(HomeB, core::kDefaultHomeB);
    }
}

void DistanceCommandsTest::overflowLeavesVariable()
{
    WindowFixture f;
    f.type("0", "0", "1e308", "1e400");
    // Differs from the expected 1e308, which proves that the degrees were stored before the
    // minutes, 1e400, went beyond the range of a double.
    GeoB = 8;
    QCOMPARE(f.failureOf([&] { f.window().Button3->Click(); }), QStringLiteral("Gleitkommaüberlauf"));
    QCOMPARE_BITS(GeoL, 0.001);
    QCOMPARE_BITS(GeoB, 1e308);
    // The same window is used on purpose: GeoL still holds 0.001 from the click before, so the
    // failure in the very first field must leave exactly that.
    f.type("1e400", "0", "0", "0");
    QCOMPARE(f.failureOf([&] { f.window().Button4->Click(); }), QStringLiteral("Gleitkommaüberlauf"));
    QCOMPARE_BITS(GeoL, 0.001);
    QCOMPARE_BITS(HomeL, core::kDefaultHomeL);
}

// The second click reads the fields afresh. If it went on from the stored value, the 0.001 degree
// would be added twice and GeoL would differ.
void DistanceCommandsTest::twiceGivesTheSameText()
{
    WindowFixture f;
    f.type("2", "20", "48", "52");
    f.window().Button3->Click();
    const QString first = f.window().Label14->text();
    const double geoL = GeoL, geoB = GeoB;
    f.window().Button3->Click();
    QCOMPARE(f.window().Label14->text(), first);
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
}

QTEST_MAIN(DistanceCommandsTest)
#include "DistanceCommandsTest.moc"
