// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace tk {

// Has a screen reader speak a message once, politely and without moving the
// focus: a new result, which a sighted user sees at once. Nothing is
// announced while the window is not on the screen.
class Announcer : public QObject {
    Q_OBJECT

public:
    // area: the window's client area. A notice inside a group box would be
    // spoken with the group's title.
    explicit Announcer(QWidget *area);

    void Announce(const QString &message);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Screen readers of this Qt's time hear no announcement events, but speak
    // an object with the role of a notification when it is shown. The notice
    // is that object: unnamed, 0 x 0 and off the screen, holding the message
    // in a label, shown again for each message and never focused.
    QWidget *Notice() const;
#endif

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget *area_;
#else
    QWidget *notice_;
    QLabel *message_;
#endif
};

} // namespace tk
