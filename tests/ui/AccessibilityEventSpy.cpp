// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityEventSpy.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace {

QString Announced(QAccessibleEvent *event, QAccessibleInterface *source)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(source);
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    // Before Qt 6.8 there is no announcement event, so a notification that is shown counts
    // instead. Its text is gathered from its children.
    if (event->type() == QAccessible::ObjectShow && source && source->role() == QAccessible::Notification) {
        QStringList texts;
        for (int i = 0; i < source->childCount(); ++i)
            texts << source->child(i)->text(QAccessible::Name);
        return texts.join(u' ');
    }
#endif
    return {};
}

QList<AccessibilityEvent> &Recorded()
{
    // Built on first use, so the list is ready however early Qt creates the bridge and reports to
    // it.
    static QList<AccessibilityEvent> events;
    return events;
}

class Spy : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        QAccessibleInterface *source = event->accessibleInterface();
        // The texts are copied now because the object may change or be deleted before a test
        // looks. An event without an interface gets empty texts.
        Recorded().append({event->object(), event->type(), source ? source->text(QAccessible::Name) : QString(),
                           source ? source->text(QAccessible::Description) : QString(), Announced(event, source)});
    }
};

} // namespace

// Linked into the test itself, so Qt loads it as it loads a platform bridge.
class AccessibilityEventSpyPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "AccessibilityEventSpy.json")

public:
    // The caller takes ownership of the new bridge.
    QAccessibleBridge *create(const QString &) override { return new Spy; }
};

// A static plugin is not found by searching directories; this line registers it with Qt.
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
