// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "ui/SharedState.h"

#include <QTest>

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
    QTest::addColumn<QString>("shown");
    QTest::newRow("start_up_fields") << QStringList{"0", "0", "0", "0"} << 0.001 << "5801 km";
    QTest::newRow("berlin_cut_not_rounded") << QStringList{"13", "24", "52", "31"} << 13.401 << "155 km";
    QTest::newRow("north") << QStringList{"12", "20", "52", "20"} << 12.334333333333333 << "116 km";
    QTest::newRow("paris") << QStringList{"2", "20", "48", "52"} << 2.3343333333333334 << "763 km";
    QTest::newRow("new_york") << QStringList{"-74", "0", "40", "43"} << -73.999 << "6396 km";
    QTest::newRow("minutes_against_degrees") << QStringList{"-74", "30", "40", "43"} << -73.499 << "6364 km";
    QTest::newRow("minutes_with_degrees") << QStringList{"-74", "-30", "40", "43"} << -74.499 << "6427 km";
    QTest::newRow("south") << QStringList{"0", "0", "-51", "-17"} << 0.001 << "11426 km";
    QTest::newRow("date_line") << QStringList{"180", "0", "0", "0"} << 180.001 << "14203 km";
    QTest::newRow("south_pole_corner") << QStringList{"-180", "0", "-90", "0"} << -179.999 << "15685 km";
    QTest::newRow("near_antipode") << QStringList{"-167", "-40", "-51", "-17"} << -167.66566666666665 << "20013 km";
    QTest::newRow("home_itself_shifted") << QStringList{"12", "20,178", "51", "16,98"} << 12.3373 << "0 km";
}

void DistanceCommandsTest::distanceFromDefaultHome()
{
    QFETCH(QStringList, fields);
    QFETCH(double, geoL);
    QFETCH(QString, shown);
    WindowFixture f;
    f.type(fields[0], fields[1], fields[2], fields[3]);
    f.window().Button3->Click();
    QCOMPARE(f.window().Label14->text(), shown);
    QCOMPARE(GeoL, geoL);
    QCOMPARE(Dist, shown.chopped(3).toDouble());
    QCOMPARE(f.window().Label14->size(), f.window().Label14->sizeHint());
}

void DistanceCommandsTest::homeTakenOver_data()
{
    QTest::addColumn<QStringList>("home");
    QTest::addColumn<QStringList>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("berlin_home") << QStringList{"13", "24", "52", "31"} << QStringList{"12", "20,178", "51", "16,98"}
                                 << "155 km";
    QTest::newRow("whole_degrees_home") << QStringList{"10", "0", "50", "0"} << QStringList{"10", "0", "50", "0"}
                                        << "0 km";
    // Shifted exactly onto the home position: zero apart, no longer 0/0.
    QTest::newRow("shifted_onto_home") << QStringList{"10", "0", "50", "0"} << QStringList{"9", "59,94", "49", "59,94"}
                                       << "0 km";
    // So close that the terms underflow to zero.
    QTest::newRow("underflow_to_zero") << QStringList{"0", "0", "1e-300", "0"}
                                       << QStringList{"-0", "-0,06", "-0", "-0,06"} << "0 km";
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
    f.window().Button3->Click();
    QCOMPARE(f.window().Label14->text(), shown);
}

void DistanceCommandsTest::takeOverShowsNothing()
{
    WindowFixture f;
    f.type("13", "24", "52", "31");
    f.window().Button4->Click();
    QCOMPARE(HomeL, 13.4);
    QCOMPARE(HomeB, 52.516666666666666);
    QCOMPARE(GeoL, 13.4); // unshifted
    QCOMPARE(f.window().Label14->text(), QStringLiteral("Distanz"));
}

void DistanceCommandsTest::failingField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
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
        Dist = 99;
        tk::Button *button = distance ? w.Button3 : w.Button4;
        QCOMPARE(f.failureOf([&] { button->Click(); }), QStringLiteral("'' ist kein gültiger Gleitkommawert"));
        QCOMPARE(GeoL, distance || field < 2 ? geoL : 13.5);
        QCOMPARE(GeoB, geoB);
        QCOMPARE(Dist, 99.0);
        QCOMPARE(w.Label14->text(), QStringLiteral("Distanz"));
        QCOMPARE(HomeL, 12.3363);
        QCOMPARE(HomeB, 51.283);
    }
}

void DistanceCommandsTest::overflowLeavesVariable()
{
    WindowFixture f;
    f.type("0", "0", "1e308", "1e400");
    GeoB = 8;
    QCOMPARE(f.failureOf([&] { f.window().Button3->Click(); }), QStringLiteral("Gleitkommaüberlauf"));
    QCOMPARE(GeoL, 0.001);
    QCOMPARE(GeoB, 1e308);
    f.type("1e400", "0", "0", "0");
    QCOMPARE(f.failureOf([&] { f.window().Button4->Click(); }), QStringLiteral("Gleitkommaüberlauf"));
    QCOMPARE(GeoL, 0.001);
    QCOMPARE(HomeL, 12.3363);
}

void DistanceCommandsTest::twiceGivesTheSameText()
{
    WindowFixture f;
    f.type("2", "20", "48", "52");
    f.window().Button3->Click();
    const QString first = f.window().Label14->text();
    const double geoL = GeoL, geoB = GeoB;
    f.window().Button3->Click();
    QCOMPARE(f.window().Label14->text(), first);
    QCOMPARE(GeoL, geoL);
    QCOMPARE(GeoB, geoB);
}

QTEST_MAIN(DistanceCommandsTest)
#include "DistanceCommandsTest.moc"
