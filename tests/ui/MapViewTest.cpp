// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactCompare.h"
#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

using Pixels = QSet<std::pair<int, int>>;

// Collects the whole picture's matches, so comparing the result with an expected set fails on a
// stray pixel as well as on a missing one. The match is exact; a smoothed edge in a blended colour
// would not count.
Pixels PixelsOf(const QImage &picture, QColor colour)
{
    Pixels pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                pixels.insert({x, y});
    return pixels;
}

// A cross as the 2-pixel pen draws it, row by row from 4 above its reference
// pixel to 3 below, column by column from 4 left of it: '#' and '@' are set,
// '@' is the reference pixel.
using Art = std::initializer_list<const char *>;

// The pen covers one pixel more above and left than below and right, which is why the reference
// pixel is not in the middle of the 8 x 8 art.
const Art kWorldCross{
    "##....##", //
    "###..###", //
    ".######.", //
    "..####..", //
    "..##@#..", //
    ".######.", //
    "###..###", //
    "##....##", //
};

// The first stroke starts 7 pixels right of the reference pixel.
const Art kEuropeCross{
    "##....##....", //
    "####.###....", //
    "..#####.....", //
    "...####.....", //
    "..##@####...", //
    ".###...###..", //
    "###.....####", //
    "##........##", //
};

// The art's pixels around (cx, cy) that lie on the 360 x 180 picture.
Pixels Drawn(const Art &art, int cx, int cy)
{
    // With the reference at (0, 0) the scan starts at (-4, -4): the first four rows drop out, and
    // of "..##@#.." only "@#" remains, at columns 0 and 1.
    Pixels pixels;
    int y = cy - 4;
    for (const char *row : art) {
        for (int x = cx - 4; *row; ++row, ++x)
            if ((*row == '#' || *row == '@') && x >= 0 && y >= 0 && x < 360 && y < 180)
                pixels.insert({x, y});
        ++y;
    }
    return pixels;
}

// The reference pixel is 180 plus the longitude and 90 minus the latitude, each offset cut to
// whole degrees first.
Pixels WorldCross(int cx, int cy)
{
    return Drawn(kWorldCross, cx, cy);
}

// The expected pairs in these tests fit 6.4 columns per degree from column 108 at 0°, and 7.2 rows
// per degree upwards from row 98 at 51° north.
Pixels EuropeCross(int cx, int cy)
{
    return Drawn(kEuropeCross, cx, cy);
}

// Black marks MarkL and MarkB, the position decoded from a locator; red marks GeoL and GeoB, the
// one entered in degrees.
Pixels Black(const TfrmLoc &w)
{
    return PixelsOf(w.imgWorld->Picture(), Qt::black);
}

Pixels Red(const TfrmLoc &w)
{
    return PixelsOf(w.imgWorld->Picture(), Qt::red);
}

// The system's own words for a missing file, as the box shows them.
QString OpenFailure(const QString &name)
{
    // strerror() answers in the C library's current language and local encoding, so the text is
    // fetched here instead of being spelled out.
    return "Datei " + QDir::currentPath() + "/" + name + " kann nicht geöffnet werden. " +
           QString::fromLocal8Bit(std::strerror(ENOENT));
}

} // namespace

// The tests set up a position through the fields or straight in the shared variables, trigger a
// redraw with a button, and compare the coloured pixels with the crosses above.
class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsBuiltInMapAndReadsNoFile();
    void worldMapMarksBothPositions();
    void europeMapMarksDecodedPosition();
    void markerPositions_data();
    void markerPositions();
    void crossesPartlyOutsideAreClipped();
    void redCoversBlack();
    void markersNeverAccumulate();
    void pictureReplacedOnDiskShowsAtNextRedraw();
    void missingEuropeMap();
    void damagedPictures_data();
    void damagedPictures();
    void positionBeyondPixelRangeIsNotDrawn();
};

void MapViewTest::startUpShowsBuiltInMapAndReadsNoFile()
{
    WindowFixture f;
    QFile::remove("world.bmp");
    QFile::remove("europa.bmp");
    ZeroSharedState();
    // A second window, built after both files are gone and the shared state is reset; the fixture
    // stays alive to collect errors.
    TfrmLoc w(13);
    QVERIFY(f.errors().isEmpty());
    QImage builtIn(":/startmap.bmp");
    // QImage counts pictures of different formats as unequal, so the resource is converted before
    // comparing.
    QCOMPARE(w.imgWorld->Picture(), builtIn.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(MapMode, 'W');
}

void MapViewTest::worldMapMarksBothPositions()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.BtnWorld->Click();
    QCOMPARE(Black(w), WorldCross(192, 39));
    QCOMPARE(Red(w), WorldCross(180, 90));
    // The ends of both strokes and their crossing, given as plain coordinates so that they do not
    // depend on the art.
    for (auto [x, y] : {std::pair{195, 42}, {189, 36}, {195, 36}, {189, 42}, {192, 39}})
        QCOMPARE(w.imgWorld->Picture().pixelColor(x, y), QColor(Qt::black));
    QCOMPARE(w.imgWorld->Picture().pixelColor(100, 100), QColor(Qt::white));
}

// The red cross for 0°, 0° lies far below the Europe picture.
void MapViewTest::europeMapMarksDecodedPosition()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.BtnEuropa->Click();
    QCOMPARE(MapMode, 'E');
    // 12°20' times 6.4 is 78.9, cut to 78, and 108 + 78 = 186.
    QCOMPARE(Black(w), EuropeCross(186, 96));
    QVERIFY(Red(w).isEmpty());
    QCOMPARE(w.imgWorld->Picture().pixelColor(0, 0), QColor(Qt::lightGray));
}

void MapViewTest::markerPositions_data()
{
    QTest::addColumn<char>("map");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::newRow("world_west_half_degree_truncates_to_zero") << 'W' << -0.5 << -0.5 << 180 << 90;
    QTest::newRow("world_east_half_degree") << 'W' << 0.5 << 0.5 << 180 << 90;
    // Shows that the offset is truncated and not the sum: -179.9 becomes -179, giving column 1,
    // while cutting 180 - 179.9 = 0.1 would give column 0.
    QTest::newRow("world_south_west") << 'W' << -179.9 << -89.9 << 1 << 179;
    // -0.15 * 6.4 = -0.96 and 0.13 * 7.2 = 0.94 both truncate to 0, which leaves the reference
    // pixel at (108, 98).
    QTest::newRow("europe_inside_first_column_band") << 'E' << -0.15 << 51.13 << 108 << 98;
    // (51 25' - 51) * 7.2 evaluates just under 3.
    QTest::newRow("europe_product_just_under_whole") << 'E' << 0.0 << 51.416666666666664 << 108 << 96;
    // 30 * 6.4 = 192 gives column 300; 9 * 7.2 = 64.8 is cut to 64 and gives row 98 - 64 = 34.
    QTest::newRow("europe_north_east") << 'E' << 30.0 << 60.0 << 300 << 34;
}

void MapViewTest::markerPositions()
{
    QFETCH(char, map);
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(int, cx);
    QFETCH(int, cy);
    WindowFixture f;
    TfrmLoc &w = f.window();
    // Moves the black cross out of the way, to column 1180 on the world map, so that it cannot
    // cover pixels of the red one.
    MarkL = 1000;
    MarkB = 1000; // off every map
    GeoL = longitude;
    GeoB = latitude;
    (map == 'W' ? w.BtnWorld : w.BtnEuropa)->Click();
    QCOMPARE(Red(w), map == 'W' ? WorldCross(cx, cy) : EuropeCross(cx, cy));
    QVERIFY(Black(w).isEmpty());
}

void MapViewTest::crossesPartlyOutsideAreClipped()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    f.type("-180", "0", "90", "0");
    w.btnGeoLoc->Click();
    QCOMPARE(Red(w), WorldCross(0, 0));
    // WorldCross() clips too, so two pixels are also checked by hand: the reference pixel and the
    // lower right end of the stroke.
    QVERIFY(Red(w).contains({0, 0}) && Red(w).contains({3, 3}));
}

void MapViewTest::redCoversBlack()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    f.type("12", "20", "51", "17,5");
    w.btnGeoLoc->Click();
    // The typed position is the one MarkL and MarkB already hold. Both crosses fall on the same
    // pixels, and no black is left because red is drawn last.
    QVERIFY(Black(w).isEmpty());
    QCOMPARE(Red(w), WorldCross(192, 39));
}

void MapViewTest::markersNeverAccumulate()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.BtnWorld->Click();
    const QImage first = w.imgWorld->Picture();
    w.BtnWorld->Click();
    QCOMPARE(w.imgWorld->Picture(), first);
    f.type("-100", "0", "-40", "0");
    w.btnGeoLoc->Click();
    // Equality of the sets also proves that the earlier red cross at (180, 90) is gone: a redraw
    // starts from the clean picture.
    QCOMPARE(Red(w), WorldCross(80, 130));
    QCOMPARE(Black(w), WorldCross(192, 39));
}

void MapViewTest::pictureReplacedOnDiskShowsAtNextRedraw()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.BtnWorld->Click();
    WritePicture("world.bmp", Qt::blue);
    // Any redraw will do, not just the map buttons: the conversion reads world.bmp from disk
    // again.
    w.btnLocGeo->Click();
    QCOMPARE(w.imgWorld->Picture().pixelColor(0, 0), QColor(Qt::blue));
}

void MapViewTest::missingEuropeMap()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.BtnWorld->Click();
    const QImage shown = w.imgWorld->Picture();
    QFile::remove("europa.bmp");
    const QString failure = f.failureOf([&] { w.BtnEuropa->Click(); });
    QCOMPARE(failure, OpenFailure("europa.bmp"));
    // The mode changes before the file is opened and is not rolled back, so later redraws go on
    // asking for europa.bmp until the world map is chosen.
    QCOMPARE(MapMode, 'E');
    QCOMPARE(w.imgWorld->Picture(), shown);

    // A conversion finishes its own work before its redraw fails the same way.
    w.txtLoc->SetText("IO91WM");
    QCOMPARE(f.failureOf([&] { w.btnLocGeo->Click(); }), failure);
    // I, 9 and W add up to 160° + 18° + 110 minutes = 179°50', ten minutes short of Greenwich. The
    // sign sits on the minutes because the degrees are 0.
    QCOMPARE(w.pnlGeoL->text(), QStringLiteral("0:-10"));
    QCOMPARE_BITS(MarkL, -0.16666666666666666);
    QCOMPARE(w.imgWorld->Picture(), shown);

    w.BtnWorld->Click();
    QCOMPARE(MapMode, 'W');
    QCOMPARE(Black(w), WorldCross(180, 39)); // -0.17° truncates toward zero
    QVERIFY(f.errors().isEmpty());           // presses from code leave the box to their caller
}

void MapViewTest::damagedPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // QByteArray takes a C string up to its first NUL, so the file gets three bytes, fewer than a
    // bitmap's 14-byte file header.
    QTest::newRow("cut_in_file_header") << QByteArray("BM\x36\x00") << "Stream-Lesefehler";
    QTest::newRow("not_a_bitmap") << QByteArray("GIF89a, no bitmap here") << "Bitmap ist ungültig";
    // An empty file is reported as an invalid bitmap and not as a read error, unlike one that
    // breaks off after its first bytes.
    QTest::newRow("empty") << QByteArray() << "Bitmap ist ungültig";
}

void MapViewTest::damagedPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    WindowFixture f;
    TfrmLoc &w = f.window();
    const QImage shown = w.imgWorld->Picture();
    QFile file("world.bmp");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // A mouse click instead of Click(), so that the failure ends up in an error box, which
    // f.errors() reports.
    QTest::mouseClick(w.BtnWorld, Qt::LeftButton);
    QCOMPARE(f.errors(), QStringList{message});
    QCOMPARE(w.imgWorld->Picture(), shown);
}

void MapViewTest::positionBeyondPixelRangeIsNotDrawn()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    GeoL = 1e300;
    GeoB = -1e300;
    // One coordinate out of range is enough to leave a cross out; MarkB is not touched. Converting
    // such a double to an integer is undefined in C++, so the range has to be tested before the
    // conversion.
    MarkL = std::numeric_limits<double>::max();
    w.BtnWorld->Click();
    w.BtnEuropa->Click();
    GeoL = 3e9; // fits an int64 but no 32-bit pixel
    w.BtnWorld->Click();
    QVERIFY(Red(w).isEmpty() && Black(w).isEmpty());
    QVERIFY(f.errors().isEmpty());
}

QTEST_MAIN(MapViewTest)
#include "MapViewTest.moc"
