// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Label.h"

#include <QEvent>

namespace tk {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void Label::SetCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A font inherited from the parent arrives here too, so the label follows Form::ScaleControls;
    // the base class has taken in the new font first.
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

} // namespace tk
