// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/GroupBox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace tk {

GroupBox::GroupBox(const QString &caption, int captionIndent, QWidget *parent)
    : QGroupBox(caption, parent), captionIndent_(captionIndent)
{
}

void GroupBox::SetCaptionIndent(int captionIndent)
{
    captionIndent_ = captionIndent;
    update();
}

// Half a blank either side keeps the line off the caption's first and last letters.
QRect GroupBox::CaptionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return {captionIndent_, 0, metrics.horizontalAdvance(title() + u' '), metrics.height()};
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = CaptionRect();
    const int lineY = caption.height() / 2;
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, QRect(0, lineY, width(), height() - lineY), palette(), true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace tk
