// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../ErrorDialogParts.h"
#include "ExactCompare.h"
#include "WindowFixture.h"

#include "core/HomePosition.h"
#include "core/Locator.h"
#include "runtime/DecimalSeparator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"

#include <QTest>
#include <QTimer>

#include <cstring>

// Drives the converter window through its buttons and checks the shown texts together with the
// global state the conversions leave behind, such as GeoL, MarkB and LocBuf. btnGeoLoc turns the
// four typed fields into a locator, btnLocGeo decodes a locator into degrees and minutes, and
// Button2 carries the decoded values back into the input fields. Each test builds its own
// WindowFixture before it reads or presets a global. Failing input is checked for its German
// message and for how much had been stored by then. The last two tests press with the mouse, to
// follow an error as far as the box the user gets.
class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void startUpState();
    void takeOverAfterStartUp();
    void geoToLocator_data();
    void geoToLocator();
    void locatorToGeo_data();
    void locatorToGeo();
    void failingField_data();
    void failingField();
    void valueBeyondDoubleOverflows();
    void coordinateBeyondInt64IsInvalid();
    void pointLocaleRefusesComma();
    void decodingTwiceGivesTheSame();
    void shortLocatorReadsMissingPositions();
    void userPressShowsOneErrorBox();
    void realErrorBoxHasTitleIconAndFullStop();
};

void ConversionsTest::startUpState()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    for (const tk::Edit *field : {w.txtGeoL, w.txtGeoLM, w.txtGeoB, w.txtGeoBM})
        QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(w.txtLoc->text(), QStringLiteral("JO61EH"));
    // JJ00AA is the locator of 0°, 0°, the zeros in the input fields; the decoded side starts from
    // JO61EH instead.
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JJ00AA"));
    QCOMPARE(w.pnlGeoL->text(), QStringLiteral("12:20"));
    QCOMPARE(w.pnlGeoB->text(), QStringLiteral("51:17"));
    QCOMPARE(MapMode, 'W');
    QCOMPARE_BITS(HomeL, core::kDefaultHomeL);
    QCOMPARE_BITS(HomeB, core::kDefaultHomeB);
    // The mark follows the decoded locator, not the zeros in GeoL and GeoB.
    QCOMPARE_BITS(MarkL, 12.333333333333334);
    QCOMPARE_BITS(MarkB, 51.291666666666664);
    QCOMPARE_BITS(LocLMin, 20.0);
    // The H row starts at 51° 17.5', but the nearest double, 51.291666666666664, lies just below
    // it: its minutes are 17.4999..., which round to 17, not to the even 18.
    QCOMPARE_BITS(LocBMin, 17.0);
    QCOMPARE_BITS(GeoL, 0.0);
    QCOMPARE_BITS(GeoB, 0.0);
    QVERIFY(f.errors().isEmpty());
}

// The shown minutes of JO61EH lie half a minute south of its edge: the sub-square below.
void ConversionsTest::takeOverAfterStartUp()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.Button2->Click();
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoLM->text(), w.txtGeoB->text(), w.txtGeoBM->text()}),
             QStringList({"12", "20", "51", "17"}));
    // 51° 17' is 51.2833; 0.2833 * 24 = 6.8 falls in row 6, "G", while "H" begins at 7 / 24 =
    // 0.2917.
    w.btnGeoLoc->Click();
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JO61EG"));
}

void ConversionsTest::geoToLocator_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    QTest::addColumn<QString>("locator");
    // clang-format off
    QTest::newRow("minutes_with_degrees") << QStringList{"-12", "-26", "51", "30"} << -12.433333333333334 << 51.5 << "IO31SM";
    // Minutes carry their own sign and are simply added: -12 + 26 / 60 = -11.5667, not -12.4333.
    QTest::newRow("minutes_against_degrees") << QStringList{"-12", "26", "51", "30"} << -11.566666666666666 << 51.5 << "IO41FM";
    QTest::newRow("fraction_in_degrees") << QStringList{"12,5", "0", "51", "30"} << 12.5 << 51.5 << "JO61GM";
    // The locator comes out as for 13° and 52°, although GeoL and GeoB keep 12.995 and 51.995;
    // taken as they stand, these would fall in JO61LX.
    QTest::newRow("fraction_in_minutes") << QStringList{"12", "59,7", "51", "59,7"} << 12.995 << 51.995 << "JO62MA";
    QTest::newRow("blanks_around") << QStringList{" 12 ", "20", "51", " 18"} << 12.333333333333334 << 51.3 << "JO61EH";
    // Quotient and sum rounded once: a quotient stored first gives 1.0433333333333334 and 2.038333333333333.
    QTest::newRow("minutes_summed_in_extended") << QStringList{"1", "2,6", "2", "2,3"} << 1.0433333333333332 << 2.0383333333333336 << "JJ02MA";
    // clang-format on
}

void ConversionsTest::geoToLocator()
{
    QFETCH(QStringList, fields);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    QFETCH(QString, locator);
    WindowFixture f;
    f.type(fields[0], fields[1], fields[2], fields[3]);
    f.window().btnGeoLoc->Click();
    // QCOMPARE on doubles is fuzzy and would accept 1.0433333333333334 for 1.0433333333333332, the
    // very difference the last row is about.
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
    QCOMPARE(f.window().pnlLoc->text(), locator);
    QCOMPARE(QString::fromLatin1(LocBuf.View()), locator);
}

// takenOver lists longitude degrees and minutes, then latitude degrees and minutes. Degrees are
// cut towards zero and the minutes keep the sign, so -0.1667° reads 0:-10; without that sign the
// west would be lost.
void ConversionsTest::locatorToGeo_data()
{
    QTest::addColumn<QString>("locator");
    QTest::addColumn<double>("locL");
    QTest::addColumn<double>("locB");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QStringList>("takenOver");
    // clang-format off
    QTest::newRow("west_minutes") << "IO91WM" << -0.16666666666666666 << 51.5 << "0:-10" << "51:30" << QStringList{"0", "-10", "51", "30"};
    // -52.5 minutes go to the even neighbour.
    QTest::newRow("half_minute_to_even") << "QF56OD" << 151.16666666666666 << -33.875 << "151:10" << "-33:-52" << QStringList{"151", "10", "-33", "-52"};
    QTest::newRow("south_west_corner") << "AA00AA" << -180.0 << -90.0 << "-180:0" << "-90:0" << QStringList{"-180", "0", "-90", "0"};
    // 1.5416666666666667 is stored a trace above 1 + 32.5 / 60, so the minutes round up to 33.
    QTest::newRow("half_minute_below") << "JJ01AN" << 0.0 << 1.5416666666666667 << "0:0" << "1:33" << QStringList{"0", "0", "1", "33"};
    // 51.375 is exact in binary, so this is a true tie: 22.5 goes to the even 22.
    QTest::newRow("exact_half_to_even") << "JO61EJ" << 12.333333333333334 << 51.375 << "12:20" << "51:22" << QStringList{"12", "20", "51", "22"};
    // 12.5000000000000006 minutes, stored as 12.5 before rounding; rounded unstored they give 13.
    QTest::newRow("minutes_stored_then_rounded") << "JJ00AF" << 0.0 << 0.20833333333333334 << "0:0" << "0:12" << QStringList{"0", "0", "0", "12"};
    // clang-format on
}

void ConversionsTest::locatorToGeo()
{
    QFETCH(QString, locator);
    QFETCH(double, locL);
    QFETCH(double, locB);
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    QFETCH(QStringList, takenOver);
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.txtLoc->SetText(locator);
    w.btnLocGeo->Click();
    QCOMPARE(w.pnlGeoL->text(), longitude);
    QCOMPARE(w.pnlGeoB->text(), latitude);
    QCOMPARE_BITS(LocL, locL);
    QCOMPARE_BITS(LocB, locB);
    QCOMPARE_BITS(MarkL, locL);
    QCOMPARE_BITS(MarkB, locB);
    // The stored minutes are the rounded ones that Button2 takes over, while LocL and LocB stay
    // unrounded.
    QCOMPARE_BITS(LocLMin, takenOver[1].toDouble());
    QCOMPARE_BITS(LocBMin, takenOver[3].toDouble());
    w.Button2->Click();
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoLM->text(), w.txtGeoB->text(), w.txtGeoBM->text()}), takenOver);
}

// Each field is stored before the next is read: the earlier ones stay.
void ConversionsTest::failingField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    // 7 and 8 are the values from before the press, so they mark a coordinate that was not
    // reached.
    QTest::newRow("degrees_L") << 0 << 7.0 << 8.0;
    // Degrees are stored before their minutes are read: 13 is left here, and 13.5 once the 30
    // minutes are added.
    QTest::newRow("minutes_L") << 1 << 13.0 << 8.0;
    QTest::newRow("degrees_B") << 2 << 13.5 << 8.0;
    QTest::newRow("minutes_B") << 3 << 13.5 << 52.0;
}

void ConversionsTest::failingField()
{
    QFETCH(int, field);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    WindowFixture f;
    TfrmLoc &w = f.window();
    f.typeLeavingEmpty(field);
    // A copy, so that it keeps the old text whatever the press does to LocBuf.
    const std::string before(LocBuf.View());
    QCOMPARE(f.failureOf([&] { w.btnGeoLoc->Click(); }), QStringLiteral("'' ist kein gültiger Gleitkommawert"));
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JJ00AA"));
    QCOMPARE(std::string(LocBuf.View()), before);
}

void ConversionsTest::valueBeyondDoubleOverflows()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    GeoL = 7;
    // 1e400 is too big for a double but fits the 80-bit extended format, so it reads well and
    // overflows when stored. 1e5000 exceeds that format too and is refused as text.
    f.type("1e400", "0", "0", "0");
    QCOMPARE(f.failureOf([&] { w.btnGeoLoc->Click(); }), QStringLiteral("Gleitkommaüberlauf"));
    QCOMPARE_BITS(GeoL, 7.0);
    f.type("1e5000", "0", "0", "0");
    QCOMPARE(f.failureOf([&] { w.btnGeoLoc->Click(); }), QStringLiteral("'1e5000' ist kein gültiger Gleitkommawert"));
}

void ConversionsTest::coordinateBeyondInt64IsInvalid()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    // 2^63, one more than the largest 64-bit integer, yet exact as a double. All fields are read
    // and stored, and the failure comes afterwards, while the locator is worked out: the panel
    // keeps its old text, but LocBuf already reads AA00AA.
    f.type("9223372036854775808", "0", "5", "0");
    QCOMPARE(f.failureOf([&] { w.btnGeoLoc->Click(); }), QStringLiteral("Ungültige Gleitkommaoperation"));
    QCOMPARE_BITS(GeoL, 0x1p63);
    QCOMPARE_BITS(GeoB, 5.0);
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JJ00AA"));
    QCOMPARE(LocBuf.View(), "AA00AA");
}

void ConversionsTest::pointLocaleRefusesComma()
{
    WindowFixture f;
    // Switched after the window is built: the separator in force at the press decides, not the one
    // from start-up.
    rt::SetDecimalSeparator('.');
    f.type("12,5", "0", "0", "0");
    QCOMPARE(f.failureOf([&] { f.window().btnGeoLoc->Click(); }),
             QStringLiteral("'12,5' ist kein gültiger Gleitkommawert"));
    f.type("12.5", "0", "51", "30");
    f.window().btnGeoLoc->Click();
    QCOMPARE(f.window().pnlLoc->text(), QStringLiteral("JO61GM"));
}

void ConversionsTest::decodingTwiceGivesTheSame()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    // Its latitude, -33.875, is shown as -33:-52, which is -33.8667. A second press that worked
    // from the rounded result would therefore move the mark.
    w.txtLoc->SetText("QF56OD");
    w.btnLocGeo->Click();
    const QStringList first{w.pnlGeoL->text(), w.pnlGeoB->text()};
    const double markL = MarkL, markB = MarkB, minutesB = LocBMin;
    w.btnLocGeo->Click();
    QCOMPARE(QStringList({w.pnlGeoL->text(), w.pnlGeoB->text()}), first);
    QCOMPARE_BITS(MarkL, markL);
    QCOMPARE_BITS(MarkB, markB);
    QCOMPARE_BITS(LocBMin, minutesB);
}

// Missing letters read "A", missing digits "0": the corner of the square or field.
void ConversionsTest::shortLocatorReadsMissingPositions()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.txtLoc->SetText("JO61");
    w.btnLocGeo->Click();
    QCOMPARE(w.pnlGeoL->text(), QStringLiteral("12:0"));
    QCOMPARE(w.pnlGeoB->text(), QStringLiteral("51:0"));
    // The missing positions are read as if present but not filled in: the buffer keeps the four
    // typed characters.
    QCOMPARE(LocBuf.length, 4);
}

void ConversionsTest::userPressShowsOneErrorBox()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    f.type("12", "x", "51", "0");
    // Click() under failureOf hands the message to the test; a mouse click takes the user's way,
    // where the error ends in the box that the fixture records.
    QTest::mouseClick(w.btnGeoLoc, Qt::LeftButton);
    QCOMPARE(f.errors(), QStringList{"'x' ist kein gültiger Gleitkommawert"});
    f.type("12", "20", "51", "18");
    QTest::mouseClick(w.btnGeoLoc, Qt::LeftButton);
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JO61EH"));
    // The list still holds the first failure, so a size of 1 means the good press added none.
    QCOMPARE(f.errors().size(), 1);
}

// The one test of the real modal box; it is closed as soon as it is up.
void ConversionsTest::realErrorBoxHasTitleIconAndFullStop()
{
    WindowFixture f;
    f.useRealErrorBox();
    int boxes = 0;
    QString title, text;
    bool critical = false;
    qsizetype buttons = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QDialog *box = ShownErrorDialog()) {
            ++boxes;
            title = box->windowTitle();
            text = MessageLabel(*box)->text();
            critical = ShowsCriticalIcon(*box);
            // Everything is copied out before the button is clicked, since the box closes with it.
            buttons = Buttons(*box).size();
            Buttons(*box).front()->click();
        }
    });
    // Must run before the press: the modal box has its own event loop, and mouseClick does not
    // return until a tick in that loop closes it. The timer repeats, so a second box would be
    // closed and counted too.
    closer.start(20);
    f.type("", "0", "0", "0");
    QTest::mouseClick(f.window().btnGeoLoc, Qt::LeftButton);
    closer.stop();
    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("ui_conversions")); // the file name, first character as it stands
    // The box adds the full stop; the messages that the fixture records have none.
    QCOMPARE(text, QStringLiteral("'' ist kein gültiger Gleitkommawert."));
    QVERIFY(critical);
    QCOMPARE(buttons, 1);
}

QTEST_MAIN(ConversionsTest)
#include "ConversionsTest.moc"
