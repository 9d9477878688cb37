// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

// One change the window reported to the accessibility bridges, with what
// the changed object said of itself at that moment.
struct AccessibilityEvent {
    QObject *object;
    QAccessible::Event type;
    QString name;
    QString description;
    // What the event has a screen reader announce, empty for none: the
    // message of an announcement, or the texts of a notification shown.
    QString announced;
};

// Everything reported since the last call of ClearAccessibilityEvents. The
// events are caught where a platform bridge such as AT-SPI's receives them.
const QList<AccessibilityEvent> &AccessibilityEvents();
void ClearAccessibilityEvents();
