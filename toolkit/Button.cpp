// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Button.h"

#include "toolkit/ErrorBox.h"

#include <QKeyEvent>

namespace tk {

Button::Button(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { RunGuarded([this] { Click(); }); });
}

void Button::Click()
{
    if (OnClick)
        OnClick(this);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // Outside dialogs Qt presses a button by Space only.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace tk
