// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "toolkit/Edit.h"
#include "toolkit/Image.h"

#include <QGroupBox>
#include <QTest>

#include <cmath>

// Run once for each QT_SCALE_FACTOR that CTest sets: the window in logical
// pixels, the screen in device pixels.
class ScaleFactorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureInSharpBlocks();
    void clickTakesPixelUnderPointer_data();
    void clickTakesPixelUnderPointer();
    void releaseBesideMapTakesPixelUnderPointer_data();
    void releaseBesideMapTakesPixelUnderPointer();
    void groupFramesRunThroughCaptions_data();
    void groupFramesRunThroughCaptions();

private:
    qreal scale_ = 0;
};

namespace {

// Every pixel of the map in a colour of its own.
QImage CodedPicture()
{
    QImage picture(360, 180, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, x / 256));
    return picture;
}

QPoint MapPixelOf(QRgb colour)
{
    return {qRed(colour) + 256 * qBlue(colour), qGreen(colour)};
}

// The device pixels whose left and top edges lie within map pixel (x, y).
QRect DeviceBlock(QPoint pixel, qreal scale)
{
    const auto edge = [scale](int logical) { return static_cast<int>(std::ceil(logical * scale)); };
    return QRect(QPoint(edge(pixel.x()), edge(pixel.y())), QPoint(edge(pixel.x() + 1) - 1, edge(pixel.y() + 1) - 1));
}

// Press on one device pixel of the map and release on another, as the
// platform reports them: the device positions divided by the scale.
void PressAndReleaseDevicePixels(TfrmLoc &w, Qt::MouseButton button, QPoint press, QPoint release, qreal scale)
{
    static int timestamp = 0;
    QWindow *window = w.windowHandle();
    const QPointF origin = w.imgWorld->mapTo(&w, QPointF()) * scale;
    const auto local = [&](QPoint device) { return (origin + device) / scale; };
    timestamp += 1000; // never a double click
    qt_handleMouseEvent(window, local(press), window->mapToGlobal(local(press)), button, button,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local(release), window->mapToGlobal(local(release)), Qt::NoButton, button,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
}

void ClickDevicePixel(TfrmLoc &w, Qt::MouseButton button, QPoint device, qreal scale)
{
    PressAndReleaseDevicePixels(w, button, device, device, scale);
}

} // namespace

void ScaleFactorTest::initTestCase()
{
    WindowFixture f;
    QVERIFY(f.show());
    scale_ = f.window().devicePixelRatioF();
    QCOMPARE(scale_, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // The map starts on a whole device pixel, as the window places it.
    const QPointF origin = f.window().imgWorld->mapTo(&f.window(), QPointF()) * scale_;
    QCOMPARE(origin, QPointF(origin.toPoint()));
}

// No smoothing: each device pixel shows exactly one map pixel, the one whose block it lies in.
void ScaleFactorTest::pictureInSharpBlocks()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QImage picture = CodedPicture();
    f.window().imgWorld->SetPicture(picture);
    const QImage shown = f.window().imgWorld->grab().toImage();
    const QPoint last = DeviceBlock({359, 179}, scale_).bottomRight();
    QCOMPARE(shown.size(), QSize(last.x() + 1, last.y() + 1));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint pixel = MapPixelOf(shown.pixel(x, y));
            if (!DeviceBlock(pixel, scale_).contains(x, y) || shown.pixel(x, y) != picture.pixel(pixel))
                QFAIL(qPrintable(
                    QStringLiteral("device pixel %1, %2 shows %3, %4").arg(x).arg(y).arg(pixel.x()).arg(pixel.y())));
        }
    }
}

void ScaleFactorTest::clickTakesPixelUnderPointer_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// Every device pixel of map pixel (182, 41) and of the ring around it enters
// the map pixel that it shows.
void ScaleFactorTest::clickTakesPixelUnderPointer()
{
    QFETCH(Qt::MouseButton, button);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    w.imgWorld->SetPicture(CodedPicture());
    const QImage shown = w.imgWorld->grab().toImage();
    const QRect block = DeviceBlock({182, 41}, scale_);
    for (int y = block.top() - 1; y <= block.bottom() + 1; ++y) {
        for (int x = block.left() - 1; x <= block.right() + 1; ++x) {
            const QPoint pixel = MapPixelOf(shown.pixel(x, y));
            QCOMPARE(pixel == QPoint(182, 41), block.contains(x, y));
            for (tk::Edit *field : {w.txtGeoL, w.txtGeoB, w.txtLoc})
                field->SetText(QString());
            ClickDevicePixel(w, button, {x, y}, scale_);
            if (button == Qt::LeftButton) {
                QCOMPARE(w.txtGeoL->text(), QString::number(pixel.x() - 180));
                QCOMPARE(w.txtGeoB->text(), QString::number(90 - pixel.y()));
            }
            if (block.contains(x, y) && button == Qt::LeftButton)
                QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), QStringList({"2", "49"}));
            if (block.contains(x, y) && button == Qt::RightButton)
                QCOMPARE(w.txtLoc->text(), QStringLiteral("JN19AA"));
        }
    }
    QCOMPARE(f.errors(), QStringList());
}

void ScaleFactorTest::releaseBesideMapTakesPixelUnderPointer_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QStringList>("degrees");
    QTest::newRow("first_pixel") << QPoint(0, 0) << QStringList{"-180", "90"};
    QTest::newRow("left_of_map") << QPoint(-1, 41) << QStringList{"-181", "49"};
    QTest::newRow("above_map") << QPoint(182, -1) << QStringList{"2", "91"};
    QTest::newRow("left_of_and_above") << QPoint(-1, -1) << QStringList{"-181", "91"};
}

// Pressed on the map and released on the last device pixel of the given
// pixel: left of and above the map that is the device pixel next to its edge,
// whose fraction of a pixel still counts as the pixel before the first.
void ScaleFactorTest::releaseBesideMapTakesPixelUnderPointer()
{
    QFETCH(QPoint, pixel);
    QFETCH(QStringList, degrees);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    const QPoint release = DeviceBlock(pixel, scale_).bottomRight();
    PressAndReleaseDevicePixels(w, Qt::LeftButton, DeviceBlock({182, 41}, scale_).topLeft(), release, scale_);
    QCOMPARE(QStringList({w.txtGeoL->text(), w.txtGeoB->text()}), degrees);
    QCOMPARE(f.errors(), QStringList());
}

void ScaleFactorTest::groupFramesRunThroughCaptions_data()
{
    QTest::addColumn<int>("zeroHeight");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("indent");
    // The caption stands 8 pixels in where "0" is 13 high: 8 * 16 / 13 = 9.8
    // rounds to 10, 8 * 20 / 13 = 12.3 to 12.
    const std::pair<int, int> indents[] = {{13, 8}, {16, 10}, {20, 12}, {26, 16}};
    for (auto [zeroHeight, indent] : indents)
        for (const char *group : {"gpbGeoLoc", "gpbLocGeo"})
            QTest::addRow("%s_zero_%d", group, zeroHeight) << zeroHeight << QString::fromLatin1(group) << indent;
}

namespace {

const QRgb kLineDark = qRgb(0, 0, 255);
const QRgb kLineLight = qRgb(0, 255, 0);
const QRgb kCaption = qRgb(255, 0, 0);

// Frame lines in colours of their own, so that a grab tells them apart.
void MarkFrame(QWidget *group)
{
    QPalette palette = group->palette();
    palette.setColor(QPalette::Dark, QColor(kLineDark));
    palette.setColor(QPalette::Light, QColor(kLineLight));
    palette.setColor(QPalette::WindowText, QColor(kCaption));
    group->setPalette(palette);
}

bool IsLine(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & RGB_MASK) == (kLineDark & RGB_MASK);
}

// Caption ink, smoothed edges included.
bool IsCaption(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qAlpha(pixel) > 128 && qRed(pixel) > qGreen(pixel) + 64 && qRed(pixel) > qBlue(pixel) + 64;
}

// The etched frame as the grab shows it, in device pixels: its dark lines
// and the gap that the caption leaves in the top one.
struct Frame {
    int top = -1, bottom = -1, left = -1, right = -1;
    int gapLeft = -1, gapRight = -1;
};

Frame FrameIn(const QImage &image, int clearColumn, int clearRow)
{
    Frame frame;
    for (int y = 0; y < image.height() && frame.top < 0; ++y)
        if (IsLine(image, clearColumn, y))
            frame.top = y;
    for (int y = image.height() - 1; y >= 0 && frame.bottom < 0; --y)
        if (IsLine(image, clearColumn, y))
            frame.bottom = y;
    for (int x = 0; x < image.width() && frame.left < 0; ++x)
        if (IsLine(image, x, clearRow))
            frame.left = x;
    for (int x = image.width() - 1; x >= 0 && frame.right < 0; --x)
        if (IsLine(image, x, clearRow))
            frame.right = x;
    if (frame.top < 0 || frame.left < 0)
        return frame;
    int x = frame.left;
    while (x < image.width() && IsLine(image, x, frame.top))
        ++x;
    frame.gapLeft = x;
    while (x < image.width() && !IsLine(image, x, frame.top))
        ++x;
    frame.gapRight = x - 1;
    return frame;
}

} // namespace

// The frame's top line runs through the caption's middle, the caption stands
// over it, and every control of the group lies inside the frame.
void ScaleFactorTest::groupFramesRunThroughCaptions()
{
    QFETCH(int, zeroHeight);
    QFETCH(QString, group);
    QFETCH(int, indent);
    WindowFixture f;
    TfrmLoc w(zeroHeight);
    QVERIFY(f.show());
    auto *box = w.findChild<QGroupBox *>(group);
    MarkFrame(box);
    const QImage image = box->grab().toImage();
    const QRect controls = box->childrenRect();
    // Between the controls and the frame's far edges nothing but the frame is drawn.
    const int clearColumn = static_cast<int>((controls.right() + 1 + box->width()) * scale_ / 2);
    const int clearRow = static_cast<int>((controls.bottom() + 1 + box->height()) * scale_ / 2);
    const Frame frame = FrameIn(image, clearColumn, clearRow);
    QVERIFY(frame.top >= 0 && frame.bottom > frame.top && frame.left >= 0 && frame.right > frame.left);
    QVERIFY2(frame.gapLeft > frame.left + 1 && frame.gapRight < frame.right, "no caption over the top line");
    // The gap starts at the indent, give or take a device pixel of rounding.
    QVERIFY2(std::abs(frame.gapLeft - frame.left - indent * scale_) <= 1,
             qPrintable(QStringLiteral("gap at %1, frame at %2").arg(frame.gapLeft).arg(frame.left)));

    int inkTop = image.height(), inkBottom = -1, inkLeft = image.width(), inkRight = -1;
    for (int y = 0; y < image.height() && y <= 2 * frame.top + 1; ++y)
        for (int x = frame.gapLeft; x <= frame.gapRight; ++x)
            if (IsCaption(image, x, y)) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    QVERIFY2(inkBottom >= 0, "no caption in the gap");
    QVERIFY2(inkTop < frame.top && frame.top < inkBottom,
             qPrintable(QStringLiteral("line %1, caption %2 to %3").arg(frame.top).arg(inkTop).arg(inkBottom)));
    // Through the middle third of the caption's height.
    const int third = (inkBottom - inkTop + 1) / 3;
    QVERIFY2(frame.top >= inkTop + third && frame.top <= inkBottom - third,
             qPrintable(QStringLiteral("line %1, caption %2 to %3").arg(frame.top).arg(inkTop).arg(inkBottom)));
    QVERIFY(inkLeft > frame.gapLeft && inkRight < frame.gapRight);

    for (const QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRectF device(QPointF(control->geometry().topLeft()) * scale_, QSizeF(control->size()) * scale_);
        QVERIFY2(device.left() > frame.left && device.right() < frame.right && device.top() > frame.top &&
                     device.bottom() < frame.bottom,
                 qPrintable(control->objectName() + QStringLiteral(" crosses the frame")));
    }
    QCOMPARE(f.errors(), QStringList());
}

QTEST_MAIN(ScaleFactorTest)
#include "ScaleFactorTest.moc"
