// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TextColours.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// WCAG asks 4.5 : 1 of body text. The thin anti-aliased strokes of the 8-point
// window font cover few pixels fully, and the rest mix the colour with the
// face: a colour of 5 : 1 left the brightest tenth of the text's pixels at
// 4.1 : 1. A colour that gives way therefore aims at WCAG's enhanced 7 : 1,
// which keeps that tenth above 5 : 1.
constexpr double kReadable = 7.0;
// The share of its contrast on white that a designed colour must keep.
constexpr double kKeptShare = 0.8;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(QColor colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(QColor background)
{
    return Contrast(Qt::white, background) >= Contrast(Qt::black, background);
}

// On the light face it was made for, a designed colour is held to what it had
// at best (red on white reaches only 4 : 1), not to the body-text rule.
double Required(QColor designed, QColor background)
{
    return IsDark(background) ? kReadable : std::min(kReadable, kKeptShare * Contrast(designed, Qt::white));
}

// The same hue and saturation, moved in lightness away from the background
// until it reads.
QColor WithReadableLightness(QColor designed, QColor background)
{
    const bool lighter = IsDark(background);
    const int hue = designed.hslHue();
    const int saturation = designed.hslSaturation();
    const int step = lighter ? 1 : -1;
    for (int lightness = designed.lightness(); lightness >= 0 && lightness <= 255; lightness += step) {
        const QColor candidate = QColor::fromHsl(hue, saturation, lightness);
        if (Contrast(candidate, background) >= kReadable)
            return candidate;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

// The designed colour where it reads; black, the plain text of the light look,
// gives way to the palette's own text colour, paletteText; a colour shifts.
QColor ReadableColour(QColor designed, QColor background, QColor paletteText)
{
    const double required = Required(designed, background);
    if (Contrast(designed, background) >= required)
        return designed;
    if (designed.hslSaturation() == 0 && Contrast(paletteText, background) >= required)
        return paletteText;
    return WithReadableLightness(designed, background);
}

// Follows the palette that the control inherits, which changes with the
// desktop's theme while the program runs.
class TextColourKeeper : public QObject {
public:
    TextColourKeeper(QWidget *control, QColor designed) : QObject(control), control_(control), designed_(designed)
    {
        control->installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        const QPalette inherited = control_->parentWidget()->palette();
        QPalette palette = control_->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(role, ReadableColour(designed_, inherited.color(QPalette::Button), inherited.color(role)));
        if (palette != control_->palette()) // each setPalette raises another change
            control_->setPalette(palette);
    }

    QWidget *control_;
    QColor designed_;
};

} // namespace

void SetTextColour(QWidget *control, QColor designed)
{
    new TextColourKeeper(control, designed); // owned by the control
}

} // namespace tk
