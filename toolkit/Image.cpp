// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Image.h"

#include "toolkit/BitmapFile.h"
#include "toolkit/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>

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
        update();
    }
    penPosition_ = to;
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (!OnMouseUp)
        return;
    const QPoint at = event->position().toPoint();
    RunGuarded([&] { OnMouseUp(this, event->button(), event->modifiers(), at.x(), at.y()); });
}

} // namespace tk
