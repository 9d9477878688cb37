// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace tk {

// The error box: the style's critical icon, the message and one OK button,
// which Enter and a click press. Lines are at most half the screen and 500
// pixels wide. A message that stands taller than half the screen's height, or
// holds a word wider than a line, scrolls in a read-only area of that height
// instead, so the box always fits the screen. A screen reader reads the whole
// message as the box's value and as the name of the area that shows it.
class ErrorDialog : public QDialog {
    Q_OBJECT

public:
    // screen: the available area the box must fit.
    ErrorDialog(const QString &title, const QString &message, const QRect &screen);

    const QString &Message() const { return message_; }

private:
    QWidget *NewMessageView(const QRect &screen);

    QString message_;
};

} // namespace tk
