// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TextPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tk {

// Shows centred plain text and paints two bevelled frames around it, with margins that keep the
// text clear of both.
TextPanel::TextPanel(int borderWidth, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // A border width of 1 gives 2 + 1 + 1 = 4 pixels on each side.
    const int inset = kBorder + kBevel + borderWidth;
    setContentsMargins(inset, inset, inset, inset);
}

void TextPanel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, kBorder);
    qDrawShadePanel(&painter, rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), palette(), false, kBevel);
}

} // namespace tk
