// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "toolkit/Application.h"
#include "toolkit/Edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// Run under a German locale: Qt's own texts come from the system's catalogue.
class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void editMenuSpeaksGerman();
};

// The entries of the context menu that a right click on a geo field opens,
// without their accelerator marks and shortcuts.
void QtTranslationTest::editMenuSpeaksGerman()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint inside(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, w.txtGeoL->mapToGlobal(inside));
    QApplication::sendEvent(w.txtGeoL, &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text().remove(u'&').section(u'\t', 0, 0);
    menu->close();
    for (const char *entry : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen"})
        QVERIFY2(entries.contains(QString::fromUtf8(entry)), qPrintable(entries.join(", ")));
}

int main(int argc, char *argv[])
{
    tk::Application application(argc, argv);
    QtTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtTranslationTest.moc"
