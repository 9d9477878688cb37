// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace tk {

// Has a screen reader speak a message once, politely, without moving the
// focus: a new result that a sighted user sees at once. Nothing is announced
// while the window is not on the screen.
class Announcer : public QObject {
public:
    // area: the window's client area, outside every group box, whose title a
    // screen reader would speak with the message.
    explicit Announcer(QWidget *area);

    void Announce(const QString &message);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
private:
    QWidget *area_;
#else
    // Screen readers of this Qt's time speak no announcement events; they
    // speak an object with the role of a notification when it is shown. The
    // notice is that object: unnamed, holding the message in a label, both
    // 0 x 0 so that nothing is drawn and a review of the window passes it.
    QWidget *Notice() const { return notice_; }

private:
    QWidget *notice_;
    QLabel *message_;
#endif
};

} // namespace tk
