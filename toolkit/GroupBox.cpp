// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/GroupBox.h"

#include "toolkit/Form.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace tk {

namespace {

// The caption's indent in the design, where "0" is 13 pixels high.
constexpr int kDesignIndent = 8;
constexpr int kDesignZeroHeight = 13;

} // namespace

GroupBox::GroupBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

// Half a blank either side keeps the line off the caption's first and last letters.
QRect GroupBox::CaptionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int indent = MulDiv(kDesignIndent, ZeroHeight(font()), kDesignZeroHeight);
    return {indent, 0, metrics.horizontalAdvance(title() + u' '), metrics.height()};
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
