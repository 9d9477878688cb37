// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../ErrorDialogParts.h"
#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextPanel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Relative luminance of an sRGB colour, as WCAG 2 defines it.
double Luminance(QColor colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Puts the text into the control and gives back the one it showed.
QString SwapText(QWidget *control, const QString &text)
{
    QString shown;
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        shown = group->title();
        group->setTitle(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        shown = label->text();
        label->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        shown = edit->text();
        edit->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        shown = button->text();
        button->setText(text);
    }
    return shown;
}

// The captions, outputs and inputs of the window.
QList<QWidget *> TextControls(const TfrmLoc &w)
{
    QList<QWidget *> controls;
    for (QWidget *control : w.Client()->findChildren<QWidget *>())
        if (qobject_cast<QGroupBox *>(control) || qobject_cast<QLabel *>(control) ||
            qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractButton *>(control))
            controls << control;
    return controls;
}

// How a control's text stands out in the surface that shows it, as rendered:
// the contrast between a pixel of the text and the same pixel with the text
// gone, reached by the brightest tenth of the pixels the text changes. Thin
// anti-aliased strokes fill few pixels with their full colour, so the best
// pixel alone would credit the text with the colour rather than its strokes.
// Pixels of the control's own children are left to them.
double TextContrast(QWidget *surface, QWidget *control)
{
    const QRect area(control->mapTo(surface, QPoint()), control->size());
    const QImage shown = surface->grab(area).toImage();
    const QString text = SwapText(control, QString());
    const QImage bare = surface->grab(area).toImage();
    SwapText(control, text);
    QRegion own(QRect(QPoint(), area.size()));
    for (const QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        own -= child->geometry();
    QList<double> ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (own.contains(QPoint(x, y)) && shown.pixel(x, y) != bare.pixel(x, y))
                ink << Contrast(shown.pixelColor(x, y), bare.pixelColor(x, y));
    if (ink.isEmpty())
        return 1;
    std::sort(ink.begin(), ink.end(), std::greater<>());
    return ink[ink.size() / 10];
}

using Contrasts = QHash<QString, double>;

Contrasts WindowTextContrasts(TfrmLoc &w)
{
    Contrasts contrasts;
    for (QWidget *control : TextControls(w))
        contrasts[control->objectName()] = TextContrast(w.Client(), control);
    return contrasts;
}

// The error box that a failing press shows, its message and its button.
Contrasts ErrorBoxContrasts()
{
    WindowFixture f;
    f.useRealErrorBox();
    TfrmLoc &w = f.window();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return {};
    f.type("x", "0", "0", "0");
    Contrasts contrasts;
    QTimer watch; // the box runs its own event loop
    QObject::connect(&watch, &QTimer::timeout, [&contrasts, &watch] {
        QDialog *box = ShownErrorDialog();
        if (!box)
            return;
        watch.stop();
        contrasts["message"] = TextContrast(box, MessageLabel(*box));
        contrasts["OK"] = TextContrast(box, Buttons(*box).front());
        box->accept();
    });
    watch.start(10);
    QTest::mouseClick(w.btnGeoLoc, Qt::LeftButton);
    return contrasts;
}

// The highest contrast between two looks of one pixel of the area's frame,
// its outer two pixels, where the style marks the focus.
double FrameContrast(const QImage &one, const QImage &other, QRect area)
{
    double best = 1;
    for (const QRect &band : QRegion(area) - area.adjusted(2, 2, -2, -2))
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                best = std::max(best, Contrast(one.pixelColor(x, y), other.pixelColor(x, y)));
    return best;
}

// What tells a control that the keyboard has focused from the same control
// a Tab press earlier, for one round through the focus order.
Contrasts FocusContrasts(TfrmLoc &w)
{
    w.show();
    if (!QTest::qWaitForWindowActive(&w))
        return {};
    Contrasts contrasts;
    QImage before = w.Client()->grab().toImage();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage after = w.Client()->grab().toImage();
        QWidget *focused = QApplication::focusWidget();
        const QRect area(focused->mapTo(w.Client(), QPoint()), focused->size());
        contrasts[focused->objectName()] = FrameContrast(after, before, area);
        before = after;
    }
    return contrasts;
}

// Each contrast at least four fifths of the light look's, or the floor that
// WCAG asks of its kind (4.5 : 1 for text); a control not measured has faded.
QString Faded(const Contrasts &contrasts, const Contrasts &light, double enough = 4.5)
{
    QStringList faded;
    for (auto it = light.begin(); it != light.end(); ++it) {
        const double contrast = contrasts.value(it.key());
        if (contrast < std::min(0.8 * it.value(), enough))
            faded << QStringLiteral("%1: %2 : 1, light look %3 : 1")
                         .arg(it.key())
                         .arg(contrast, 0, 'f', 2)
                         .arg(it.value(), 0, 'f', 2);
    }
    return faded.join("; ");
}

// A palette as a platform theme gives it: the shades from the face, every
// text role in the one text colour.
QPalette Themed(QColor face, QColor base, QColor text, QColor highlight)
{
    QPalette palette(face, face);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Luminance(highlight) > 0.3 ? Qt::black : Qt::white);
    return palette;
}

// As the desktop's GTK theme Adwaita in its dark style hands it to Qt.
QPalette AdwaitaDark()
{
    return Themed({50, 50, 50}, {36, 36, 36}, {240, 240, 240}, {48, 140, 198});
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void textsReadable();
    void designedColoursAdapted();
    void errorBoxReadable();
    void focusFramesVisible();
    void mapShownAsItIs();
    void followsPaletteChangesWhileRunning();

private:
    QPalette light_;
    Contrasts lightTexts_;
    Contrasts lightBox_;
    Contrasts lightFocus_;
};

// Every test runs under each of these palettes. Navy (HSL 240, 255, 64) and red
// (0, 255, 127) that give way take the first lightness step, away from the
// face, at which they reach 7 : 1 on it; on a light face a colour stands while
// it keeps four fifths of its contrast on white. Worked out apart from the
// program with Python's colorsys and the WCAG formula; the step before falls
// short: Adwaita dark navy 6.988, red 6.922; slate 6.972, 6.944; black 6.940,
// 6.976; classic grey red 6.893 : 1, navy stands at 10.41 : 1.
void DarkPaletteTest::initTestCase_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("navy");
    QTest::addColumn<QColor>("red");
    // clang-format off
    QTest::newRow("adwaita_dark") << AdwaitaDark()                                                       << QColor(0xbbbbff) << QColor(0xffa9a9);
    QTest::newRow("slate")        << Themed({80, 80, 80}, {64, 64, 64}, Qt::white, {80, 160, 255})        << QColor(0xefefff) << QColor(0xffebeb);
    QTest::newRow("black")        << Themed(Qt::black, Qt::black, Qt::white, {0, 255, 255})              << QColor(0x8989ff) << QColor(0xff5f5f);
    QTest::newRow("classic_grey") << Themed({212, 208, 200}, Qt::white, Qt::black, {10, 36, 106})        << QColor(0x000080) << QColor(0x820000);
    // clang-format on
}

// The light look, as measured under the default palette.
void DarkPaletteTest::initTestCase()
{
    light_ = QApplication::palette();
    {
        WindowFixture f;
        lightTexts_ = WindowTextContrasts(f.window());
        lightFocus_ = FocusContrasts(f.window());
    }
    lightBox_ = ErrorBoxContrasts();
    QVERIFY(lightTexts_.contains("pnlLoc") && lightTexts_.contains("gpbLocGeo"));
    QCOMPARE(lightFocus_.size(), 12);
    QVERIFY(lightBox_.contains("message") && lightBox_.contains("OK"));
}

void DarkPaletteTest::init()
{
    QFETCH_GLOBAL(QPalette, palette);
    QApplication::setPalette(palette);
}

void DarkPaletteTest::cleanup()
{
    QApplication::setPalette(light_);
}

void DarkPaletteTest::textsReadable()
{
    WindowFixture f;
    const QString faded = Faded(WindowTextContrasts(f.window()), lightTexts_);
    QVERIFY2(faded.isEmpty(), qPrintable(faded));
}

// Navy and red take the colours of the table, in both text roles; black is
// the palette's own text.
void DarkPaletteTest::designedColoursAdapted()
{
    QFETCH_GLOBAL(QColor, navy);
    QFETCH_GLOBAL(QColor, red);
    WindowFixture f;
    TfrmLoc &w = f.window();
    const QList<QPair<QWidget *, QColor>> expected{{w.Label3, navy},  {w.Label4, navy}, {w.Label5, navy},
                                                   {w.Label6, navy},  {w.pnlLoc, navy}, {w.pnlGeoL, navy},
                                                   {w.pnlGeoB, navy}, {w.Label14, red}, {w.Label15, red}};
    for (const auto &[control, colour] : expected)
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            QVERIFY2(control->palette().color(role).rgb() == colour.rgb(),
                     qPrintable(control->objectName() + ": " + control->palette().color(role).name()));
    QCOMPARE(w.btnGeoLoc->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
}

void DarkPaletteTest::errorBoxReadable()
{
    const QString faded = Faded(ErrorBoxContrasts(), lightBox_);
    QVERIFY2(faded.isEmpty(), qPrintable(faded));
}

// Non-text marks need 3 : 1 where the light look has more.
void DarkPaletteTest::focusFramesVisible()
{
    WindowFixture f;
    const QString faded = Faded(FocusContrasts(f.window()), lightFocus_, 3);
    QVERIFY2(faded.isEmpty(), qPrintable(faded));
}

void DarkPaletteTest::mapShownAsItIs()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    const QImage shown = w.Client()->grab(w.imgWorld->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, w.imgWorld->Picture().convertToFormat(QImage::Format_RGB32));
}

// The desktop's theme switched while the program runs, and back; the change
// reaches existing controls as posted events.
void DarkPaletteTest::followsPaletteChangesWhileRunning()
{
    const QPalette themed = QApplication::palette();
    QApplication::setPalette(light_);
    WindowFixture f;
    TfrmLoc &w = f.window();
    const QImage designed = w.Client()->grab().toImage();
    QApplication::setPalette(themed);
    QCoreApplication::processEvents();
    const QString faded = Faded(WindowTextContrasts(w), lightTexts_);
    QVERIFY2(faded.isEmpty(), qPrintable(faded));
    QApplication::setPalette(light_);
    QCoreApplication::processEvents();
    QCOMPARE(w.Client()->grab().toImage(), designed);
}

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
