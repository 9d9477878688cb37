// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Image.h"
#include "../BmpWriter.h"
#include "runtime/Errors.h"
#include "toolkit/BitmapFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Checks how tk::Image loads bitmaps and draws lines, by reading back the pixels of its picture.
// The bitmaps are written to a temporary directory that init makes the current one, so the bare
// name map.bmp means the same file to the writer and the loader. Drawing depends on order: a
// picture is loaded or set first, then the pen and the starting point, and LineTo then changes
// what Picture returns.
class ImageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void failedLoadKeepsPicture();
    void penIsSolidAndCopied();
    void indexedColourPicture_data();
    void indexedColourPicture();

private:
    QTemporaryDir directory_;
};

namespace {

void Write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    // A failed check returns from this helper alone: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

void ImageTest::init()
{
    QDir::setCurrent(directory_.path());
}

void ImageTest::failedLoadKeepsPicture()
{
    tk::Image image;
    Write("map.bmp", SolidBmp({2, 2}, Qt::blue));
    image.LoadFromFile("map.bmp");
    // Two bytes are enough for the file's signature but not for its header, so the load fails
    // after the file was opened.
    Write("map.bmp", "BM");
    QVERIFY_THROWS_EXCEPTION(rt::StreamReadError, image.LoadFromFile("map.bmp"));
    QCOMPARE(image.Picture().pixelColor(1, 1), QColor(Qt::blue));
}

void ImageTest::penIsSolidAndCopied()
{
    tk::Image image;
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    image.SetPicture(picture);
    image.SetPen(Qt::red, 2);
    image.MoveTo(2, 2);
    image.LineTo(17, 17);
    QSet<QRgb> colours;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            colours.insert(image.Picture().pixel(x, y));
    QCOMPARE(colours, QSet<QRgb>({QColor(Qt::white).rgb(), QColor(Qt::red).rgb()})); // no blended shades
    for (int i = 2; i <= 17; ++i)
        QCOMPARE(image.Picture().pixelColor(i, i), QColor(Qt::red));
}

void ImageTest::indexedColourPicture_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("8_bit") << 8 << QImage::Format_Indexed8;
    QTest::newRow("1_bit") << 1 << QImage::Format_Mono;
}

// A picture with a palette has no surface of its own to draw on: the pen
// draws in its own colour, the rest keeps the palette's colours.
void ImageTest::indexedColourPicture()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(QImage::Format, format);
    const QColor south(0, 128, 0);
    const QColor north(200, 220, 255);
    Write("map.bmp", TwoHalvesBmp({360, 180}, bitsPerPixel, {south, north}));
    QCOMPARE(tk::ReadBitmapFile("map.bmp").format(), format);
    tk::Image image;
    image.LoadFromFile("map.bmp");
    image.SetPen(Qt::red, 2);
    image.MoveTo(100, 80);
    image.LineTo(120, 100);
    const QImage &shown = image.Picture();
    QCOMPARE(shown.size(), QSize(360, 180));
    // Both ends of the line count: i runs from (100, 80) to (120, 100).
    for (int i = 0; i <= 20; ++i)
        QCOMPARE(shown.pixelColor(100 + i, 80 + i), QColor(Qt::red));
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 360; ++x)
            if (shown.pixelColor(x, y) != QColor(Qt::red))
                QCOMPARE(shown.pixelColor(x, y), y < 90 ? north : south);
}

QTEST_MAIN(ImageTest)
#include "ImageTest.moc"
