// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibilityEventSpy.h"
#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// None stands for the window as it starts, with no button pressed.
enum class Command { None, PositionToLocator, LocatorToPosition, Distance };

// Click passes an error from a handler on to its caller, so a command that fails ends the test
// instead of going unnoticed.
void Run(WindowFixture &f, Command command)
{
    TfrmLoc &w = f.window();
    switch (command) {
    case Command::None:
        break;
    case Command::PositionToLocator:
        f.type("13", "24", "52", "31");
        w.btnGeoLoc->Click();
        break;
    case Command::LocatorToPosition:
        w.txtLoc->SetText("JO62QM");
        w.btnLocGeo->Click();
        break;
    case Command::Distance:
        f.type("13", "24", "52", "31");
        w.Button3->Click();
        break;
    }
}

QAccessibleInterface *Accessible(QObject *control)
{
    // Qt owns and caches the interface, so callers must not delete it. It stays valid as long as
    // the control lives.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    Q_ASSERT(accessible);
    return accessible;
}

QString NameOf(QObject *control)
{
    return Accessible(control)->text(QAccessible::Name);
}

// What labels the control, nearest first.
QList<QObject *> LabelsOf(QObject *control)
{
    QList<QObject *> labels;
    for (const auto &[other, relation] : Accessible(control)->relations(QAccessible::Label))
        labels << other->object();
    return labels;
}

QStringList CaptionsOf(QObject *control)
{
    QStringList captions;
    for (QObject *label : LabelsOf(control))
        captions << NameOf(label);
    return captions;
}

// A screen reader speaks a field by its first label that does not contain
// it, else by its name.
QString SpokenLabel(QWidget *field)
{
    // A label that is no widget cannot contain the field, so it is accepted at once; that test
    // also makes the cast valid.
    for (QObject *label : LabelsOf(field))
        if (!label->isWidgetType() || !static_cast<QWidget *>(label)->isAncestorOf(field))
            return NameOf(label);
    return NameOf(field);
}

QList<QObject *> AccessibleTree(QAccessibleInterface *root)
{
    // The root comes before its children, and an object reached twice would be listed twice, which
    // lets a test count how often a name is heard.
    QList<QObject *> objects{root->object()};
    for (int i = 0; i < root->childCount(); ++i)
        objects += AccessibleTree(root->child(i));
    return objects;
}

QList<const AccessibilityEvent *> EventsOf(QObject *object, QAccessible::Event type)
{
    // The pointers lead into the recorder's own list. A further event or a clear can make them
    // invalid, so use them before the window is touched again.
    QList<const AccessibilityEvent *> found;
    for (const AccessibilityEvent &event : AccessibilityEvents())
        if (event.object == object && event.type == type)
            found << &event;
    return found;
}

// Opens the control's context menu as a right click does and picks the
// entry, returning the entries that the menu offered.
QStringList PickFromContextMenu(QWidget *control, const QString &entry)
{
    QStringList offered;
    // Queued before the event is sent, because the menu is open while sendEvent is still running.
    // The lambda writes to a local variable, so it has to run before this function returns.
    QTimer::singleShot(0, control, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // With no menu open the list stays empty, and the caller's comparison fails.
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            offered << action->text();
            if (action->text() == entry)
                menu->setActiveAction(action);
        }
        // Return picks the entry made active above. Without that entry, Escape closes the menu,
        // which would otherwise stay open and hold up the test.
        QTest::keyClick(menu, offered.contains(entry) ? Qt::Key_Return : Qt::Key_Escape);
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, control->rect().center(),
                            control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &click);
    return offered;
}

} // namespace

// Lets the enum be a column type in a test table. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Command)

// The window as a screen reader meets it: every output reads its value,
// its caption labels it, and each change is reported.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The recorder is shared by all tests, so what an earlier window reported is dropped before
    // the next window is built.
    void init() { ClearAccessibilityEvents(); }

    void outputReadsWhatItShows_data();
    void outputReadsWhatItShows();
    void outputCaptionIsHeardOnce();
    void editIsSpokenByItsOwnName_data();
    void editIsSpokenByItsOwnName();
    void locatorFieldIsLabelledByItsCaption();
    void buttonNameContainsItsCaption();
    void mapSaysWhichMapItShows();
    void rightClickCopiesAnOutput_data();
    void rightClickCopiesAnOutput();
};

void AccessibilityTest::outputReadsWhatItShows_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("start_up_locator") << Command::None << "pnlLoc" << QString("JJ00AA") << "Ausgabe: Locator";
    QTest::newRow("start_up_longitude") << Command::None << "pnlGeoL" << QString("12:20") << "Länge in ° : ' ";
    QTest::newRow("start_up_latitude") << Command::None << "pnlGeoB" << QString("51:17") << "Breite in ° : '";
    QTest::newRow("start_up_distance") << Command::None << "Label14" << QString("Distanz") << "Entfernung zum Heimat -QTH";
    // 13°24' east lies 193.4° from the antimeridian: 9 fields of 20° give J, 6 squares of 2° give
    // 6, and 16 steps of 5' give Q. Latitude 52°31' gives O, 2 and M in the same way.
    QTest::newRow("position_to_locator") << Command::PositionToLocator << "pnlLoc" << QString("JO62QM") << "Ausgabe: Locator";
    // A locator names an area, and its south-west corner is shown. For JO62QM that is 13:20 and
    // 52:30, not the 13:24 and 52:31 that led to it above.
    QTest::newRow("locator_to_longitude") << Command::LocatorToPosition << "pnlGeoL" << QString("13:20") << "Länge in ° : ' ";
    QTest::newRow("locator_to_latitude") << Command::LocatorToPosition << "pnlGeoB" << QString("52:30") << "Breite in ° : '";
    QTest::newRow("distance") << Command::Distance << "Label14" << QString("155 km") << "Entfernung zum Heimat -QTH";
    // clang-format on
}

void AccessibilityTest::outputReadsWhatItShows()
{
    QFETCH(Command, command);
    QFETCH(QString, output);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    WindowFixture f;
    auto *label = f.window().findChild<QLabel *>(output);
    QVERIFY(label);
    // The start-up rows need the events from building the window, as nothing is changed
    // afterwards. For the other rows those events are cleared, so they cannot pass for the
    // command's own.
    if (command != Command::None)
        ClearAccessibilityEvents();

    Run(f, command);

    QCOMPARE(f.errors(), QStringList());
    QCOMPARE(label->text(), shown);
    QCOMPARE(NameOf(label), shown);
    // The caption must be the nearest label, and the next line makes sure that it is not attached
    // a second time.
    QCOMPARE(CaptionsOf(label).first(), caption);
    QVERIFY(CaptionsOf(label).count(caption) == 1);
    // The bus hears of the new value while the output already reads it.
    const QList<const AccessibilityEvent *> changes = EventsOf(label, QAccessible::NameChanged);
    QVERIFY2(!changes.isEmpty(), "no name change was reported");
    // The recorder took this name when the event arrived. A report sent before the new text was
    // set would show the old value here.
    QCOMPARE(changes.last()->name, shown);
}

void AccessibilityTest::outputCaptionIsHeardOnce()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QStringList names;
    for (QObject *object : AccessibleTree(Accessible(&w)))
        names << NameOf(object);
    // Compared exactly, with the captions' spacing. Giving an output its caption as its name as
    // well would raise the count to two.
    for (const char *caption : {"Ausgabe: Locator", "Länge in ° : ' ", "Breite in ° : '", "Entfernung zum Heimat -QTH"})
        QCOMPARE(names.count(QString::fromUtf8(caption)), 1);
    for (QLabel *output : std::initializer_list<QLabel *>{w.pnlLoc, w.pnlGeoL, w.pnlGeoB, w.Label14}) {
        QVERIFY2(names.contains(output->text()), qPrintable(output->objectName()));
        // With no name set, the output's name is the text it shows and follows each change.
        QCOMPARE(output->accessibleName(), QString());
    }
}

void AccessibilityTest::editIsSpokenByItsOwnName_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("longitude_degrees") << "txtGeoL" << QString("Länge, Grad");
    QTest::newRow("longitude_minutes") << "txtGeoLM" << QString("Länge, Minuten");
    QTest::newRow("latitude_degrees") << "txtGeoB" << QString("Breite, Grad");
    QTest::newRow("latitude_minutes") << "txtGeoBM" << QString("Breite, Minuten");
    QTest::newRow("locator") << "txtLoc" << QString("Locator");
}

void AccessibilityTest::editIsSpokenByItsOwnName()
{
    QFETCH(QString, edit);
    QFETCH(QString, spoken);
    WindowFixture f;
    auto *field = f.window().findChild<tk::Edit *>(edit);
    QVERIFY(field);
    QCOMPARE(NameOf(field), spoken);
    // A screen reader may prefer a label to the field's name. Both ways must lead to the same
    // words, so a nearby caption must not take the name's place.
    QCOMPARE(SpokenLabel(field), spoken);
}

void AccessibilityTest::locatorFieldIsLabelledByItsCaption()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QCOMPARE(LabelsOf(w.txtLoc).first(), w.Label13);
}

void AccessibilityTest::buttonNameContainsItsCaption()
{
    WindowFixture f;
    const QList<tk::Button *> buttons = f.window().Client()->findChildren<tk::Button *>();
    // Keeps the loop below from passing on an empty or shortened list; adding or removing a button
    // means changing this number.
    QCOMPARE(buttons.size(), 7);
    // As a spoken command matches it: "Koordinaten übernehmen" holds "Übernehmen".
    for (tk::Button *button : buttons)
        QVERIFY2(NameOf(button).contains(button->text(), Qt::CaseInsensitive), qPrintable(button->objectName()));
}

void AccessibilityTest::mapSaysWhichMapItShows()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QAccessibleInterface *map = Accessible(w.imgWorld);
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("Karte"));
    // The start-up picture has a description of its own. Pressing the world button later gives
    // "Weltkarte" without the addition.
    QCOMPARE(map->text(QAccessible::Description), QStringLiteral("Weltkarte (Startbild)"));

    w.BtnEuropa->Click();
    QCOMPARE(map->text(QAccessible::Description), QStringLiteral("Europakarte"));
    // Fetched after the click and used before the next one, since new events may move the recorded
    // list.
    const QList<const AccessibilityEvent *> changes = EventsOf(w.imgWorld, QAccessible::DescriptionChanged);
    QVERIFY2(!changes.isEmpty(), "no description change was reported");
    QCOMPARE(changes.last()->description, QStringLiteral("Europakarte"));

    w.BtnWorld->Click();
    QCOMPARE(map->text(QAccessible::Description), QStringLiteral("Weltkarte"));

    // A picture that does not load leaves the old one shown, and so its description.
    QVERIFY(QFile::remove("europa.bmp"));
    // The Europe map was loaded once already, so this failure also shows that each press reads the
    // file again.
    QVERIFY(!f.failureOf([&] { w.BtnEuropa->Click(); }).isEmpty());
    QCOMPARE(map->text(QAccessible::Description), QStringLiteral("Weltkarte"));
}

void AccessibilityTest::rightClickCopiesAnOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");

    QTest::newRow("locator") << "pnlLoc" << QString("JJ00AA");
    QTest::newRow("longitude") << "pnlGeoL" << QString("12:20");
    QTest::newRow("latitude") << "pnlGeoB" << QString("51:17");
    QTest::newRow("distance") << "Label14" << QString("Distanz");
}

void AccessibilityTest::rightClickCopiesAnOutput()
{
    QFETCH(QString, output);
    QFETCH(QString, shown);
    WindowFixture f;
    auto *label = f.window().findChild<QLabel *>(output);
    QVERIFY(label);
    // A known other text goes in first, so a value left from an earlier row cannot pass for a
    // copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    // The whole list is compared: copying must be the one entry on offer.
    QCOMPARE(PickFromContextMenu(label, QStringLiteral("Kopieren")), QStringList{QStringLiteral("Kopieren")});

    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    // Copying by mouse must not make the output a stop for the Tab key.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
