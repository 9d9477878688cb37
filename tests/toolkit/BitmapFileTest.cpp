// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/BitmapFile.h"
#include "runtime/Errors.h"
#include "toolkit/Image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace {

QByteArray Bitmap(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

void Write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString FailureOf(const QString &name)
{
    try {
        tk::ReadBitmapFile(name);
    } catch (const rt::Error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class BitmapFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsTwentyFourBitPicture();
    void refused_data();
    void refused();
    void missingFileNamesFullPathAndReason();
    void notARegularFileNeverBlocks_data();
    void notARegularFileNeverBlocks();
    void failedLoadKeepsPicture();
    void penIsSolidAndCopied();

private:
    QTemporaryDir directory_;
};

void BitmapFileTest::init()
{
    QDir::setCurrent(directory_.path());
    QFile::remove("map.bmp");
}

void BitmapFileTest::readsTwentyFourBitPicture()
{
    Write("map.bmp", Bitmap({360, 180}, QColor(10, 20, 30)));
    const QImage picture = tk::ReadBitmapFile("map.bmp");
    QCOMPARE(picture.size(), QSize(360, 180));
    QCOMPARE(picture.pixelColor(359, 179), QColor(10, 20, 30));
}

void BitmapFileTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray valid = Bitmap({4, 4}, Qt::red);
    QByteArray giant = valid;
    qToLittleEndian<qint32>(100000, giant.data() + 18); // 100000 x 100000 pixels declared
    qToLittleEndian<qint32>(100000, giant.data() + 22);
    QTest::newRow("empty") << QByteArray() << "Bitmap ist ungültig";
    QTest::newRow("one_byte") << QByteArray("B") << "Stream-Lesefehler";
    QTest::newRow("thirteen_bytes") << valid.left(13) << "Stream-Lesefehler";
    QTest::newRow("fourteen_bytes_header_only") << valid.left(14) << "Bitmap ist ungültig";
    QTest::newRow("no_signature") << QByteArray("PNG-not-a-bitmap-at-all") << "Bitmap ist ungültig";
    QTest::newRow("truncated_pixels") << valid.left(60) << "Bitmap ist ungültig";
    QTest::newRow("declares_giant_picture") << giant << "Bitmap ist ungültig";
}

void BitmapFileTest::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Write("map.bmp", bytes);
    QCOMPARE(FailureOf("map.bmp"), message);
}

void BitmapFileTest::missingFileNamesFullPathAndReason()
{
    const QString message = FailureOf("world.bmp");
    const QString prefix = "Datei " + QDir::currentPath() + "/world.bmp kann nicht geöffnet werden. ";
    QVERIFY2(message.startsWith(prefix), qPrintable(message));
    const QString reason = message.mid(prefix.size());
    QVERIFY(!reason.isEmpty());
    QVERIFY(!reason.endsWith(u'.') && !reason.endsWith(u' ') && !reason.endsWith(u'\n'));
}

void BitmapFileTest::notARegularFileNeverBlocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("fifo") << "fifo";
}

void BitmapFileTest::notARegularFileNeverBlocks()
{
    QFETCH(QString, kind);
    if (kind == "directory")
        QVERIFY(QDir().mkdir("map.bmp"));
    else
        QCOMPARE(::mkfifo("map.bmp", 0600), 0);
    QVERIFY(FailureOf("map.bmp").startsWith("Datei " + QDir::currentPath() + "/map.bmp kann nicht geöffnet werden. "));
    QDir().rmdir("map.bmp");
}

void BitmapFileTest::failedLoadKeepsPicture()
{
    tk::Image image;
    Write("map.bmp", Bitmap({2, 2}, Qt::blue));
    image.LoadFromFile("map.bmp");
    Write("map.bmp", "BM");
    QVERIFY_THROWS_EXCEPTION(rt::StreamReadError, image.LoadFromFile("map.bmp"));
    QCOMPARE(image.Picture().pixelColor(1, 1), QColor(Qt::blue));
}

void BitmapFileTest::penIsSolidAndCopied()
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

QTEST_MAIN(BitmapFileTest)
#include "BitmapFileTest.moc"
