// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityEventSpy.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace {

QList<AccessibilityEvent> &Recorded()
{
    static QList<AccessibilityEvent> events;
    return events;
}

class Spy : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        QAccessibleInterface *source = event->accessibleInterface();
        Recorded().append({event->object(), event->type(), source ? source->text(QAccessible::Name) : QString(),
                           source ? source->text(QAccessible::Description) : QString()});
    }
};

} // namespace

// Linked into the test itself, so Qt loads it as it loads a platform bridge.
class AccessibilityEventSpyPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "AccessibilityEventSpy.json")

public:
    QAccessibleBridge *create(const QString &) override { return new Spy; }
};

Q_IMPORT_PLUGIN(AccessibilityEventSpyPlugin)

const QList<AccessibilityEvent> &AccessibilityEvents()
{
    return Recorded();
}

void ClearAccessibilityEvents()
{
    Recorded().clear();
}

#include "AccessibilityEventSpy.moc"
