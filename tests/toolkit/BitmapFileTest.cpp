// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/BitmapFile.h"
#include "../BmpWriter.h"
#include "runtime/Errors.h"
#include "toolkit/BitmapHeaders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace {

void SetPixelOffset(QByteArray &file, quint32 offset)
{
    file.replace(10, 4, Le(offset, 4));
}

// Bottom row blue, green; top row red, white (bytes blue, green, red, unused).
const QByteArray kTwoByTwo = QByteArray::fromHex("ff000000 00ff0000 0000ff00 ffffff00");

// 64 x 64 run lengths: a green bottom row under red ones.
QByteArray RunLengths64()
{
    QByteArray runs = QByteArray::fromHex("4002 0000");
    for (int row = 1; row < 64; ++row)
        runs += QByteArray::fromHex("4001 0000");
    return runs + QByteArray::fromHex("0001");
}

const QByteArray kBlackRedGreen = QByteArray::fromHex("00000000 0000ff00 00ff0000");

// All 256 colours of eight bits at three bytes each, as the 12-byte header
// has them: black but for red at 1 and green at 255, the table's last.
QByteArray CoreColours256()
{
    constexpr qsizetype kBytes = 3;
    QByteArray colours(256 * kBytes, '\0');
    colours.replace(1 * kBytes, kBytes, QByteArray::fromHex("0000ff"));
    colours.replace(255 * kBytes, kBytes, QByteArray::fromHex("00ff00"));
    return colours;
}

// 360 x 180, top down: a red first row over blue ones.
QByteArray TopDown360(qsizetype cutBy)
{
    QByteArray pixels = QByteArray::fromHex("0000ff").repeated(360);
    pixels += QByteArray::fromHex("ff0000").repeated(qsizetype(360) * 179);
    const QByteArray file = BmpFile({.width = 360, .height = -180, .bitsPerPixel = 24}, {}, pixels);
    return file.left(file.size() - cutBy);
}

// Only the end-of-picture mark: the decoder leaves every pixel at colour 0.
QByteArray EmptyRunLengths(qint32 width, qint32 height)
{
    return BmpFile({.width = width, .height = height, .bitsPerPixel = 8, .compression = kRle8},
                   QByteArray::fromHex("00000000"), QByteArray::fromHex("0001"));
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
    void initTestCase();
    void init();
    void readsTwentyFourBitPicture();
    void readsPicture_data();
    void readsPicture();
    void cutFileIsRefused_data();
    void cutFileIsRefused();
    void headerChecks_data();
    void headerChecks();
    void refused_data();
    void refused();
    void missingFileNamesFullPathAndReason();
    void notARegularFileNeverBlocks_data();
    void notARegularFileNeverBlocks();

private:
    QTemporaryDir directory_;
};

// Qt's decoder allocates at four bytes a pixel and warns when that passes
// its limit: set to the program's own, the warning shows an allocation that
// the checks should have prevented.
void BitmapFileTest::initTestCase()
{
    QImageReader::setAllocationLimit(64);
}

void BitmapFileTest::init()
{
    QTest::failOnWarning(QRegularExpression("allocation limit"));
    QDir::setCurrent(directory_.path());
    QFile::remove("map.bmp");
}

void BitmapFileTest::readsTwentyFourBitPicture()
{
    Write("map.bmp", SolidBmp({360, 180}, QColor(10, 20, 30)));
    const QImage picture = tk::ReadBitmapFile("map.bmp");
    QCOMPARE(picture.size(), QSize(360, 180));
    QCOMPARE(picture.pixelColor(359, 179), QColor(10, 20, 30));
}

void BitmapFileTest::readsPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QColor>("secondColour");
    // clang-format off
    QTest::newRow("run_lengths_8_bit_64x64") << BmpFile({.width = 64, .height = 64, .bitsPerPixel = 8, .compression = kRle8}, kBlackRedGreen, RunLengths64()) << QSize(64, 64) << QPoint(63, 0) << QColor(Qt::red) << QPoint(0, 63) << QColor(Qt::green);
    QTest::newRow("run_lengths_4_bit") << BmpFile({.width = 4, .height = 2, .bitsPerPixel = 4, .compression = kRle4}, kBlackRedGreen, QByteArray::fromHex("0422 0000 0411 0001")) << QSize(4, 2) << QPoint(3, 0) << QColor(Qt::red) << QPoint(0, 1) << QColor(Qt::green);
    // Bottom row black, green; top row red, black.
    QTest::newRow("core_8_bit_256_colours") << BmpFile({.size = 12, .bitsPerPixel = 8}, CoreColours256(), QByteArray::fromHex("00ff0000 01000000")) << QSize(2, 2) << QPoint(0, 0) << QColor(Qt::red) << QPoint(1, 1) << QColor(Qt::green);
    QTest::newRow("top_down_360x180") << TopDown360(0) << QSize(360, 180) << QPoint(359, 0) << QColor(Qt::red) << QPoint(0, 179) << QColor(Qt::blue);
    QTest::newRow("run_lengths_at_pixel_limit") << EmptyRunLengths(4096, 4096) << QSize(4096, 4096) << QPoint(0, 0) << QColor(Qt::black) << QPoint(4095, 4095) << QColor(Qt::black);
    // clang-format on
}

void BitmapFileTest::readsPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QPoint, first);
    QFETCH(QColor, firstColour);
    QFETCH(QPoint, second);
    QFETCH(QColor, secondColour);
    Write("map.bmp", bytes);
    const QImage picture = tk::ReadBitmapFile("map.bmp");
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixelColor(first), firstColour);
    QCOMPARE(picture.pixelColor(second), secondColour);
}

// Every header kind, uncompressed and with bit fields, cut after each byte:
// in the file header, in each field of the info header, in the masks and in
// the pixels.
void BitmapFileTest::cutFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("core_12") << BmpFile({.size = 12}, {}, kTwoByTwo) << true;
    for (const quint32 size : {40, 52, 56, 108, 124}) {
        // Qt's decoder reads the 52- and 56-byte kinds with the 12-byte
        // layout, and so refuses them whole too.
        const bool decoded = size != 52 && size != 56;
        QTest::addRow("uncompressed_%u", size) << BmpFile({.size = size}, {}, kTwoByTwo) << decoded;
        QTest::addRow("bit_fields_%u", size)
            << BmpFile({.size = size, .compression = kBitFields}, {}, kTwoByTwo) << decoded;
    }
}

void BitmapFileTest::cutFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decoded);
    QVERIFY(tk::IsReadableBitmap(bytes, bytes.size()));
    if (decoded) {
        Write("map.bmp", bytes);
        const QImage whole = tk::ReadBitmapFile("map.bmp");
        QCOMPARE(whole.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(whole.pixelColor(1, 1), QColor(Qt::green));
    }
    for (qsizetype length = 1; length < bytes.size(); ++length) {
        const QByteArray cut = bytes.left(length);
        Write("map.bmp", cut);
        const QString failure = FailureOf("map.bmp");
        const QString expected = length < 14 ? "Stream-Lesefehler" : "Bitmap ist ungültig";
        QVERIFY2(failure == expected, qPrintable(QString("%1 bytes: \"%2\"").arg(length).arg(failure)));
        QVERIFY2(!tk::IsReadableBitmap(cut, length), qPrintable(QString("%1 bytes reach the decoder").arg(length)));
    }
}

// What may reach the decoder, where its own refusals would hide a missing
// check from the tests of ReadBitmapFile.
void BitmapFileTest::headerChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    const QByteArray valid = BmpFile({}, {}, kTwoByTwo);
    QTest::newRow("valid") << valid << true;
    QTest::newRow("negative_width") << BmpFile({.width = -2}, {}, kTwoByTwo) << false;
    QTest::newRow("zero_height") << BmpFile({.height = 0}, {}, kTwoByTwo) << false;
    QTest::newRow("lowest_height") << BmpFile({.height = INT32_MIN}, {}, kTwoByTwo) << false;
    QTest::newRow("compression_beyond_bit_fields") << BmpFile({.compression = 4}, {}, kTwoByTwo) << false;
    // The decoder then reads the pixels right after the headers and masks.
    QByteArray early = valid;
    SetPixelOffset(early, 0);
    QTest::newRow("pixel_offset_inside_headers") << early << true;
    QTest::newRow("pixel_offset_inside_headers_pixels_cut") << early.chopped(1) << false;
    QByteArray earlyFields = BmpFile({.compression = kBitFields}, {}, kTwoByTwo);
    SetPixelOffset(earlyFields, 0);
    QTest::newRow("bit_fields_pixel_offset_inside_masks") << earlyFields << true;
    QTest::newRow("bit_fields_pixel_offset_inside_masks_pixels_cut") << earlyFields.chopped(1) << false;
    QByteArray colours = BmpFile({.bitsPerPixel = 8}, kBlackRedGreen, QByteArray::fromHex("01020000 02010000"));
    QTest::newRow("colour_table") << colours << true;
    QByteArray allColours = colours;
    allColours.replace(14 + 32, 4, Le(0, 4)); // none declared: all 256 of eight bits
    QTest::newRow("colour_table_of_256_beyond_file") << allColours << false;
}

void BitmapFileTest::headerChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QCOMPARE(tk::IsReadableBitmap(bytes, bytes.size()), readable);
}

void BitmapFileTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray valid = SolidBmp({4, 4}, Qt::red);
    QByteArray giant = valid;
    qToLittleEndian<qint32>(100000, giant.data() + 18); // 100000 x 100000 pixels declared
    qToLittleEndian<qint32>(100000, giant.data() + 22);
    // clang-format off
    QTest::newRow("empty") << QByteArray() << "Bitmap ist ungültig";
    QTest::newRow("one_byte") << QByteArray("B") << "Stream-Lesefehler";
    QTest::newRow("thirteen_bytes") << valid.left(13) << "Stream-Lesefehler";
    QTest::newRow("fourteen_bytes_header_only") << valid.left(14) << "Bitmap ist ungültig";
    QTest::newRow("no_signature") << QByteArray("PNG-not-a-bitmap-at-all") << "Bitmap ist ungültig";
    QTest::newRow("truncated_pixels") << valid.left(60) << "Bitmap ist ungültig";
    QTest::newRow("declares_giant_picture") << giant << "Bitmap ist ungültig";
    // Qt's decoder reads a header of unknown size with the 12-byte layout:
    // this cut one as 15663 x 2097 pixels, 64-byte ones as 40-byte ones.
    QTest::newRow("header_size_2_cut") << QByteArray::fromBase64("Qk1SAAAAQgAAACgAAAACAAAALz0xCAEAIAADAP8jVg==") << "Bitmap ist ungültig";
    QTest::newRow("header_size_64") << BmpFile({.size = 64}, {}, kTwoByTwo) << "Bitmap ist ungültig";
    QTest::newRow("top_down_pixels_cut") << TopDown360(1) << "Bitmap ist ungültig";
    QTest::newRow("run_lengths_just_over_pixel_limit") << EmptyRunLengths(4097, 4096) << "Bitmap ist ungültig";
    QTest::newRow("top_down_run_lengths_just_over_pixel_limit") << EmptyRunLengths(4097, -4096) << "Bitmap ist ungültig";
    QByteArray offsetBeyond = EmptyRunLengths(4, 2);
    SetPixelOffset(offsetBeyond, offsetBeyond.size());
    QTest::newRow("run_lengths_beyond_file") << offsetBeyond << "Bitmap ist ungültig";
    // clang-format on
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

QTEST_MAIN(BitmapFileTest)
#include "BitmapFileTest.moc"
