// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactCompare.h"
#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

// Drives the window with mouse events on its map and checks what each button's release leaves
// behind. A left release writes whole degrees into the degree fields, adds the typed minutes to
// get GeoL and GeoB, shows the locator and marks the spot in red. A right release enters a
// locator, decodes it into the two degree panels and marks it in black. Slots ending in _data
// supply rows to the slot of the same name, which runs once per row with a new WindowFixture. The
// window has to be shown before the first click, because the events go to its native window.
class MapClicksTest : public QObject {
    Q_OBJECT

private slots:
    void leftRelease_data();
    void leftRelease();
    void rightRelease_data();
    void rightRelease();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void releaseBesideTheMap_data();
    void releaseBesideTheMap();
    void failingClick_data();
    void failingClick();
    void europeMapKeepsWorldMapping();
};

namespace {

// Through the window, as the platform delivers them: the press picks the
// control, the release goes to it wherever it happens. Points are relative
// to the map.
void PressAndRelease(TfrmLoc &w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint press, QPoint release)
{
    // windowHandle() is null until the widget has a native window, hence the show() in the tests
    // before this is called. mapTo() only shifts the point, so a release at (-20, 50) stays 20
    // pixels left of the map.
    QWindow *window = w.windowHandle();
    QTest::mousePress(window, button, modifiers, w.imgWorld->mapTo(&w, press));
    QTest::mouseRelease(window, button, modifiers, w.imgWorld->mapTo(&w, release));
}

void Click(TfrmLoc &w, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    PressAndRelease(w, button, modifiers, at, at);
}

QStringList Texts(const TfrmLoc &w)
{
    // The four input fields, the locator field, then the three result panels. A snapshot from
    // before the click is compared with one from after, so a change in any of them shows.
    return {w.txtGeoL->text(), w.txtGeoLM->text(), w.txtGeoB->text(), w.txtGeoBM->text(),
            w.txtLoc->text(),  w.pnlLoc->text(),   w.pnlGeoL->text(), w.pnlGeoB->text()};
}

} // namespace

void MapClicksTest::leftRelease_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("minutes");
    QTest::addColumn<QStringList>("degrees");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    const Qt::KeyboardModifiers none;
    const QStringList zero{"0", "0"};
    // clang-format off
    QTest::newRow("top_left_pixel") << QPoint(0, 0) << none << zero << QStringList{"-180", "90"} << "AS00AA" << -180.0 << 90.0;
    // Column 359 is 179° east, 359 counted from the date line: 17 fields of 20° give R, 9 squares
    // of 2° leave 1°, and 1° is 12 steps of 5 minutes, M.
    QTest::newRow("bottom_right_pixel") << QPoint(359, 179) << none << zero << QStringList{"179", "-89"} << "RA91MA" << 179.0 << -89.0;
    QTest::newRow("centre") << QPoint(180, 90) << none << zero << QStringList{"0", "0"} << "JJ00AA" << 0.0 << 0.0;
    // The click supplies 12 and the field 30 minutes, so the position is 12.5: half a degree is 6
    // steps of 5 minutes, which turns the A of the fifth letter into G.
    QTest::newRow("minutes_added") << QPoint(192, 39) << none << QStringList{"30", "0"} << QStringList{"12", "51"} << "JO61GA" << 12.5 << 51.0;
    // Minutes are added to the signed degrees and not to their size: -10 and 30 minutes make -9.5,
    // not -10.5.
    QTest::newRow("minutes_against_west_degrees") << QPoint(170, 39) << none << QStringList{"30", "0"} << QStringList{"-10", "51"} << "IO51GA" << -9.5 << 51.0;
    // Shift must not be taken for the distance command's shifted reading.
    QTest::newRow("shift_held") << QPoint(192, 39) << Qt::KeyboardModifiers(Qt::ShiftModifier) << zero << QStringList{"12", "51"} << "JO61AA" << 12.0 << 51.0;
    QTest::newRow("ctrl_alt_held") << QPoint(100, 50) << (Qt::ControlModifier | Qt::AltModifier) << zero << QStringList{"-80", "40"} << "FN00AA" << -80.0 << 40.0;
    // clang-format on
}

void MapClicksTest::leftRelease()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, minutes);
    QFETCH(QStringList, degrees);
    QFETCH(QString, locator);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    // The order is longitude degrees and minutes, then latitude degrees and minutes. No row
    // expects 7 or 8 as degrees, so a click that failed to overwrite them is noticed.
    f.type("7", minutes[0], "8", minutes[1]);
    // Focus is put on a field the click does not write, so the check below shows that clicking the
    // map leaves it there.
    w.txtGeoLM->setFocus();
    Click(w, Qt::LeftButton, at, modifiers);
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), degrees);
    QCOMPARE(QStringList({w.txtGeoLM->text(), w.txtGeoBM->text()}), minutes);
    QCOMPARE(w.pnlLoc->text(), locator);
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
    // The marker need not be centred on the clicked pixel. For -9.5 the offset is truncated to -9
    // and the centre is column 171, but the pen is wide enough to cover the clicked column 170
    // too.
    QCOMPARE(w.imgWorld->Picture().pixelColor(at), QColor(Qt::red));
    QCOMPARE(QApplication::focusWidget(), w.txtGeoLM);
    QCOMPARE(f.errors(), QStringList());
}

void MapClicksTest::rightRelease_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QStringList>("corner");
    QTest::addColumn<QList<QPoint>>("blackAt");
    const Qt::KeyboardModifiers none;
    // clang-format off
    // Pen width 2 without smoothing: the centre and the diagonal's ends are solid.
    QTest::newRow("sub_square_corner") << QPoint(192, 39) << none << "JO61AA" << QStringList{"12:0", "51:0"} << QList<QPoint>{{192, 39}, {195, 42}, {189, 36}};
    // 90° north is 180° from the south pole, field number 18, so the letter is S, one past the R
    // of the last full field. It still decodes back to 90:0.
    QTest::newRow("top_left_pixel") << QPoint(0, 0) << none << "AS00AA" << QStringList{"-180:0", "90:0"} << QList<QPoint>{{0, 0}};
    // Decoding runs the other way: R is 340°, 9 is 18° and M is 60 minutes, together 359°, less
    // 180 gives 179:0.
    QTest::newRow("bottom_right_pixel") << QPoint(359, 179) << none << "RA91MA" << QStringList{"179:0", "-89:0"} << QList<QPoint>{{359, 179}};
    QTest::newRow("shift_held") << QPoint(100, 50) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "FN00AA" << QStringList{"-80:0", "40:0"} << QList<QPoint>{{100, 50}, {103, 53}, {97, 47}};
    // clang-format on
}

void MapClicksTest::rightRelease()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, locator);
    QFETCH(QStringList, corner);
    QFETCH(QList<QPoint>, blackAt);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    // These four inputs belong to the other conversion and must come through a right click
    // unchanged.
    f.type("7", "8", "9", "10");
    w.txtGeoB->setFocus();
    Click(w, Qt::RightButton, at, modifiers);
    QCOMPARE(w.txtLoc->text(), locator);
    QCOMPARE(QStringList({w.pnlGeoL->text(), w.pnlGeoB->text()}), corner);
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoLM->text(), w.txtGeoB->text(), w.txtGeoBM->text()}),
             QStringList({"7", "8", "9", "10"}));
    // The locator panel and GeoL are results of the left button's conversion, so here they keep
    // their starting values.
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JJ00AA"));
    QCOMPARE_BITS(GeoL, 0.0);
    for (QPoint pixel : blackAt)
        QCOMPARE(w.imgWorld->Picture().pixelColor(pixel), QColor(Qt::black));
    QCOMPARE(QApplication::focusWidget(), w.txtGeoB);
    QCOMPARE(f.errors(), QStringList());
}

void MapClicksTest::otherButtonsDoNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("middle") << Qt::MiddleButton;
    QTest::newRow("back") << Qt::BackButton;
    QTest::newRow("forward") << Qt::ForwardButton;
}

void MapClicksTest::otherButtonsDoNothing()
{
    QFETCH(Qt::MouseButton, button);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    // Either conversion would change the state from these.
    f.type("7", "8", "9", "10");
    w.txtLoc->SetText(QStringLiteral("AA00AA"));
    const QStringList before = Texts(w);
    // QImage shares pixel data until one side is written to, so this copy keeps the old pixels
    // even if the map is drawn on afterwards.
    const QImage picture = w.imgWorld->Picture();
    Click(w, button, {100, 50});
    QCOMPARE(Texts(w), before);
    QCOMPARE_BITS(GeoL, 0.0);
    // AA00AA decodes to 180° west, so a run of the right button's conversion would have moved
    // MarkL away from 12°20'.
    QCOMPARE_BITS(MarkL, 12.333333333333334);
    QVERIFY(w.imgWorld->Picture() == picture);
    QCOMPARE(f.errors(), QStringList());
}

void MapClicksTest::releaseBesideTheMap_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QStringList>("degrees");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<double>("geoB");
    QTest::addColumn<QString>("locator");
    // clang-format off
    // Field numbers below zero: the letter before "A".
    QTest::newRow("left_of_map") << QPoint(5, 50) << QPoint(-20, 50) << QStringList{"-200", "40"} << -200.0 << 40.0 << "@N00AA";
    // Row 200 gives 90 - 200 = -110°, which is -20° counted from the south pole and so field -2:
    // two characters before "A" is "?". Longitude is still in range, 50° being C and 5.
    QTest::newRow("below_map") << QPoint(50, 170) << QPoint(50, 200) << QStringList{"-130", "-110"} << -130.0 << -110.0 << "C?50AA";
    // clang-format on
}

void MapClicksTest::releaseBesideTheMap()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QStringList, degrees);
    QFETCH(double, geoL);
    QFETCH(double, geoB);
    QFETCH(QString, locator);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    // The press lands on the map, so the release is delivered to it as well. Its coordinates are
    // not clamped to the picture.
    PressAndRelease(w, Qt::LeftButton, {}, press, release);
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), degrees);
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE_BITS(GeoB, geoB);
    QCOMPARE(w.pnlLoc->text(), locator);
    QCOMPARE(f.errors(), QStringList());
}

void MapClicksTest::failingClick_data()
{
    QTest::addColumn<QString>("minutesL");
    QTest::addColumn<bool>("worldMissing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("locator");
    // clang-format off
    QTest::newRow("minutes_not_a_number") << "x" << false << "'x' ist kein gültiger Gleitkommawert" << "JJ00AA";
    // The locator is shown before the map is drawn.
    QTest::newRow("world_map_missing") << "0" << true << "Datei <dir>/world.bmp kann nicht geöffnet werden. " + QString::fromLocal8Bit(std::strerror(ENOENT)) << "JO61AA";
    // clang-format on
}

// One box for the click, and the degrees it wrote stay.
void MapClicksTest::failingClick()
{
    QFETCH(QString, minutesL);
    QFETCH(bool, worldMissing);
    QFETCH(QString, message);
    QFETCH(QString, locator);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    // Removed only after the window is up. The click still fails, because the redraw reads the
    // file again.
    if (worldMissing)
        QVERIFY(QFile::remove(QStringLiteral("world.bmp")));
    w.txtGeoLM->SetText(minutesL);
    Click(w, Qt::LeftButton, {192, 39});
    // The row was written before this fixture existed, so the directory is filled in here, while
    // the fixture is alive.
    message.replace(QStringLiteral("<dir>"), QDir::currentPath());
    QCOMPARE(f.errors(), QStringList{message});
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), QStringList({"12", "51"}));
    // Holds for both rows: with "x" as minutes GeoL already has the whole degrees when the
    // conversion stops, and the locator panel keeps JJ00AA.
    QCOMPARE_BITS(GeoL, 12.0);
    QCOMPARE(w.pnlLoc->text(), locator);
}

void MapClicksTest::europeMapKeepsWorldMapping()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    w.BtnEuropa->Click();
    // On the Europe picture this pixel is where 10° east, 50° north would be drawn. The click is
    // still read by the world map's rule: 172 - 180 = -8 and 90 - 105 = -15.
    Click(w, Qt::LeftButton, {172, 105});
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), QStringList({"-8", "-15"}));
    QCOMPARE_BITS(GeoL, -8.0);
    QCOMPARE_BITS(GeoB, -15.0);
    QCOMPARE(MapMode, 'E');
    // At 15° south the red cross falls far below the Europe picture, so the clicked pixel keeps
    // the background colour.
    QCOMPARE(w.imgWorld->Picture().pixelColor(172, 105), QColor(Qt::lightGray));
    QCOMPARE(f.errors(), QStringList());
}

// Supplies main() with a QApplication. The .moc include after it is needed because a Q_OBJECT
// class defined in a .cpp file has no header for moc to work from.
QTEST_MAIN(MapClicksTest)
#include "MapClicksTest.moc"
