// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityEventSpy.h"
#include "WindowFixture.h"

#include "toolkit/Announcer.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// What the screen reader was given to announce since the last clear.
QStringList Announced()
{
    QStringList announced;
    for (const AccessibilityEvent &event : AccessibilityEvents())
        if (!event.announced.isEmpty())
            announced << event.announced;
    return announced;
}

// Presses the button as a keyboard user does: focus on it, then Space.
void PressBySpace(tk::Button *button)
{
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

enum class Input { Space, LeftClick, RightClick };

} // namespace

Q_DECLARE_METATYPE(Input)

// Each command that changes a result has a screen reader speak it once,
// without moving the focus, and the object that carries it is never met.
class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void commandAnnouncesItsResultOnce_data();
    void commandAnnouncesItsResultOnce();
    void failedCommandIsAnnouncedByTheErrorBoxAlone_data();
    void failedCommandIsAnnouncedByTheErrorBoxAlone();
    void startUpAnnouncesNothing();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void noticeIsNeverSeenNorFocused();
#endif
};

void AnnouncementsTest::commandAnnouncesItsResultOnce_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("announced");

    // 13° 24', 52° 31' typed, locator JO62QM; the map is clicked at 12°, 51°.
    // clang-format off
    QTest::newRow("position_to_locator") << Input::Space << "btnGeoLoc" << QStringList{"JO62QM"};
    QTest::newRow("locator_to_position") << Input::Space << "btnLocGeo" << QStringList{"Länge 13:20, Breite 52:30"};
    QTest::newRow("distance") << Input::Space << "Button3" << QStringList{"155 km"};
    QTest::newRow("world_map") << Input::Space << "BtnWorld" << QStringList{"Weltkarte"};
    QTest::newRow("europe_map") << Input::Space << "BtnEuropa" << QStringList{"Europakarte"};
    QTest::newRow("take_over_decoded") << Input::Space << "Button2" << QStringList{};
    QTest::newRow("home_position") << Input::Space << "Button4" << QStringList{};
    QTest::newRow("map_left_click") << Input::LeftClick << "Button4" << QStringList{"JO61EM"};
    QTest::newRow("map_right_click") << Input::RightClick << "Button4" << QStringList{"Länge 12:0, Breite 51:0"};
    // clang-format on
}

void AnnouncementsTest::commandAnnouncesItsResultOnce()
{
    QFETCH(Input, input);
    QFETCH(QString, control);
    QFETCH(QStringList, announced);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    f.type("13", "24", "52", "31");
    w.txtLoc->SetText("JO62QM");
    auto *button = w.findChild<tk::Button *>(control);
    QVERIFY(button);
    button->setFocus(Qt::TabFocusReason);
    ClearAccessibilityEvents();

    if (input == Input::Space)
        PressBySpace(button);
    else // through the window, as the platform delivers a click
        QTest::mouseClick(w.windowHandle(), input == Input::LeftClick ? Qt::LeftButton : Qt::RightButton, {},
                          w.imgWorld->mapTo(&w, QPoint(192, 39)));

    QCOMPARE(f.errors(), QStringList());
    QCOMPARE(Announced(), announced);
    QCOMPARE(QApplication::focusWidget(), button);
}

void AnnouncementsTest::failedCommandIsAnnouncedByTheErrorBoxAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("missingMap");

    QTest::newRow("position_not_a_number") << "btnGeoLoc" << QString();
    QTest::newRow("distance_not_a_number") << "Button3" << QString();
    // The conversion shows its result, then the map fails to load.
    QTest::newRow("position_without_map") << "btnGeoLoc"
                                          << "world.bmp";
    QTest::newRow("locator_without_map") << "btnLocGeo"
                                         << "world.bmp";
    QTest::newRow("europe_map_missing") << "BtnEuropa"
                                        << "europa.bmp";
}

void AnnouncementsTest::failedCommandIsAnnouncedByTheErrorBoxAlone()
{
    QFETCH(QString, button);
    QFETCH(QString, missingMap);
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    if (missingMap.isEmpty())
        f.type("13", "", "52", "31");
    else
        QVERIFY(QFile::remove(missingMap));
    ClearAccessibilityEvents();

    PressBySpace(w.findChild<tk::Button *>(button));

    QCOMPARE(f.errors().size(), 1);
    QCOMPARE(Announced(), QStringList());
}

// The start-up conversions run before the window is on the screen.
void AnnouncementsTest::startUpAnnouncesNothing()
{
    ClearAccessibilityEvents();
    WindowFixture f;
    QVERIFY(f.show());
    QCOMPARE(Announced(), QStringList());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Nothing to see, nothing to focus: it exists only for the screen reader,
// which meets it only when it is shown.
void AnnouncementsTest::noticeIsNeverSeenNorFocused()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QVERIFY(f.show());
    auto *announcer = w.findChild<tk::Announcer *>();
    QVERIFY(announcer);
    QWidget *notice = announcer->Notice();
    QVERIFY(!notice->isVisible());
    PressBySpace(w.btnGeoLoc);
    QVERIFY(notice->isVisible());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QCOMPARE(notice->parentWidget(), w.Client());
    // Left of and above the screen, where a review of the window never reads.
    const QPoint onScreen = notice->mapToGlobal(QPoint());
    QVERIFY2(onScreen.x() < 0 && onScreen.y() < 0,
             qPrintable(QStringLiteral("%1, %2").arg(onScreen.x()).arg(onScreen.y())));
    QList<QWidget *> parts = notice->findChildren<QWidget *>();
    parts << notice;
    for (QWidget *part : parts) {
        QCOMPARE(part->size(), QSize(0, 0));
        QCOMPARE(part->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(QApplication::focusWidget(), w.btnGeoLoc);
}
#endif

QTEST_MAIN(AnnouncementsTest)
#include "AnnouncementsTest.moc"
