// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Image.h"

#include "toolkit/BitmapFile.h"
#include "toolkit/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk {

Image::Image(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Image::SetPicture(QImage picture)
{
    // Indexed and monochrome pictures have no surface to paint on.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_RGB32);
    picture_ = std::move(picture);
    shown_ = QImage();
    update();
}

void Image::LoadFromFile(const QString &name)
{
    SetPicture(ReadBitmapFile(name));
}

void Image::SetPen(QColor colour, int width)
{
    penColour_ = colour;
    penWidth_ = width;
}

void Image::MoveTo(int x, int y)
{
    penPosition_ = {x, y};
}

void Image::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (!picture_.isNull()) {
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(QPen(penColour_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(penPosition_, to);
        shown_ = QImage();
        update();
    }
    penPosition_ = to;
}

namespace {

// Device pixel d lies on picture pixel floor(d / ratio), the pixel the pointer
// reports there; no smoothing blurs one pixel into the next.
QImage InDevicePixels(const QImage &picture, QSize visible, qreal ratio)
{
    const QSize size = visible.boundedTo(picture.size());
    QImage shown(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                 picture.format());
    const auto source = [ratio](int device, int extent) {
        return std::min(static_cast<int>(device / ratio), extent - 1);
    };
    for (int y = 0; y < shown.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(source(y, size.height())));
        auto *to = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            to[x] = from[source(x, size.width())];
    }
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// Pointer positions are bounded by the screen; the clamp keeps the cast defined.
int PixelUnder(qreal logical)
{
    return static_cast<int>(std::clamp(std::floor(logical), qreal{-QWIDGETSIZE_MAX}, qreal{QWIDGETSIZE_MAX}));
}

} // namespace

const QImage &Image::Shown(qreal devicePixelRatio)
{
    if (shown_.isNull() || shown_.devicePixelRatio() != devicePixelRatio)
        shown_ = InDevicePixels(picture_, size(), devicePixelRatio);
    return shown_;
}

void Image::resizeEvent(QResizeEvent *)
{
    shown_ = QImage();
}

void Image::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Shown(painter.device()->devicePixelRatio()));
}

// The pixel under the pointer, counted from the picture's origin, not the
// nearest pixel corner. Qt rounds the position it maps into a widget; the
// window's own position keeps the fraction of a scaled screen.
void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (!OnMouseUp)
        return;
    const QPointF at = event->scenePosition() - QPointF(mapTo(window(), QPoint()));
    const int x = PixelUnder(at.x());
    const int y = PixelUnder(at.y());
    RunGuarded([&] { OnMouseUp(this, event->button(), event->modifiers(), x, y); });
}

} // namespace tk
