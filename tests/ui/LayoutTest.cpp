// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextPanel.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

// Compares the window with a written-out picture of its design and then checks how it behaves
// under keys, mouse and resizing. The table kControls holds what a fresh window must show, and
// controlTable looks up each row by object name and measures the widget through the helpers
// IsKind, Caption and TextColour. kFocusOrder does the same for the Tab order, which FocusWalk
// records by pressing the key for one full round. Tests that depend on focus must first show the
// window and wait until it is active.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// Selects the class IsKind asks for; Label also turns off the check against a fixed size.
enum class Kind { Group, Label, Edit, Button, Panel, Image };

// One expected control. The parent is an object name, empty for a control lying directly on the
// client area, and the geometry is relative to that parent. Captions are UTF-8, and for an edit
// the caption is its starting text.
struct Control {
    const char *name;
    Kind kind;
    const char *parent;
    QRect geometry; // of labels only the position: they size to their text
    const char *caption;
    QColor colour; // invalid: the system's text colour
    bool bold;
};

// A control that is added, moved or renamed in the window needs its row changed here too; a widget
// without a row goes unnoticed, since the check runs from the table to the window.
const Control kControls[] = {
    {"gpbGeoLoc", Kind::Group, "", {8, 8, 537, 73}, "Umrechnung geog. Koordinaten in Locator", {}, false},
    {"gpbLocGeo", Kind::Group, "", {8, 80, 537, 89}, "Umrechnung von Locator in geog.Koordinaten", {}, false},
    {"imgWorld", Kind::Image, "", {8, 176, 360, 180}, "", {}, false},
    {"BtnWorld", Kind::Button, "", {376, 176, 73, 25}, "Weltkarte", {}, false},
    {"BtnEuropa", Kind::Button, "", {464, 176, 73, 25}, "Europakarte", {}, false},
    {"Button4", Kind::Button, "", {376, 208, 161, 25}, "QTH-Standort-Übernahme", {}, false},
    {"Label8", Kind::Label, "", {392, 240, 0, 0}, "Genauigkeiten  beim Locator", {}, false},
    {"Label9", Kind::Label, "", {392, 256, 0, 0}, "Länge auf 1/12 °", {}, false},
    {"Label10", Kind::Label, "", {392, 272, 0, 0}, "Breite auf 1/24 °", {}, false},
    {"Label11", Kind::Label, "", {392, 288, 0, 0}, "östliche Länge und  ", {}, false},
    {"Label12", Kind::Label, "", {392, 304, 0, 0}, "nördliche Breite sind positiv", {}, false},
    {"Label15", Kind::Label, "", {392, 328, 0, 0}, "Entfernung zum Heimat -QTH", kRed, false},
    {"Label14", Kind::Label, "", {392, 344, 0, 0}, "Distanz", kRed, true},
    {"Label7", Kind::Label, "", {8, 360, 0, 0}, "Linksklick: Position, Rechtsklick: Locator", {}, false},
    {"Label1", Kind::Label, "gpbGeoLoc", {8, 24, 0, 0}, "Länge in Grad | Min.", {}, false},
    {"Label2", Kind::Label, "gpbGeoLoc", {168, 24, 0, 0}, "Breite in Grad | Min.", {}, false},
    {"Label3", Kind::Label, "gpbGeoLoc", {328, 24, 0, 0}, "Ausgabe: Locator", kNavy, false},
    {"txtGeoL", Kind::Edit, "gpbGeoLoc", {8, 40, 41, 21}, "0", {}, false},
    {"txtGeoLM", Kind::Edit, "gpbGeoLoc", {56, 40, 41, 21}, "0", {}, false},
    {"txtGeoB", Kind::Edit, "gpbGeoLoc", {168, 40, 41, 21}, "0", {}, false},
    {"txtGeoBM", Kind::Edit, "gpbGeoLoc", {216, 40, 41, 21}, "0", {}, false},
    {"pnlLoc", Kind::Panel, "gpbGeoLoc", {320, 40, 97, 25}, "JJ00AA", kNavy, true},
    {"btnGeoLoc", Kind::Button, "gpbGeoLoc", {440, 40, 81, 25}, "Umrechnen", QColor(0, 0, 0), false},
    {"Button3", Kind::Button, "gpbGeoLoc", {440, 8, 81, 25}, "Entfernung", {}, false},
    {"Label13", Kind::Label, "gpbLocGeo", {88, 32, 0, 0}, "Locator", {}, false},
    {"txtLoc", Kind::Edit, "gpbLocGeo", {56, 48, 97, 21}, "JO61EH", {}, false},
    {"Label6", Kind::Label, "gpbLocGeo", {248, 16, 0, 0}, "Ausgabe: geog. Koordinaten", kNavy, false},
    {"Label4", Kind::Label, "gpbLocGeo", {240, 32, 0, 0}, "Länge in ° : ' ", kNavy, false},
    {"Label5", Kind::Label, "gpbLocGeo", {344, 32, 0, 0}, "Breite in ° : '", kNavy, false},
    {"pnlGeoL", Kind::Panel, "gpbLocGeo", {224, 48, 89, 25}, "12:20", kNavy, true},
    {"pnlGeoB", Kind::Panel, "gpbLocGeo", {328, 48, 89, 25}, "51:17", kNavy, true},
    {"btnLocGeo", Kind::Button, "gpbLocGeo", {440, 48, 81, 25}, "Umrechnen", {}, false},
    {"Button2", Kind::Button, "gpbLocGeo", {440, 16, 81, 25}, "Übernehmen", {}, false},
};

// Object names in the order Tab reaches them, starting where the focus stands in a fresh window.
// The length also sets how many steps FocusWalk takes.
const char *const kFocusOrder[] = {"txtGeoL", "txtGeoLM",  "txtGeoB", "txtGeoBM", "btnGeoLoc", "Button3",
                                   "txtLoc",  "btnLocGeo", "Button2", "BtnWorld", "BtnEuropa", "Button4"};

// A failed cast gives null and so false. dynamic_cast goes by the C++ type, so a plain Qt widget
// in place of the toolkit's own class is noticed.
bool IsKind(const QWidget *widget, Kind kind)
{
    switch (kind) {
    case Kind::Group:
        return qobject_cast<const QGroupBox *>(widget);
    case Kind::Label:
        return dynamic_cast<const tk::Label *>(widget);
    case Kind::Edit:
        return dynamic_cast<const tk::Edit *>(widget);
    case Kind::Button:
        return dynamic_cast<const tk::Button *>(widget);
    case Kind::Panel:
        return dynamic_cast<const tk::TextPanel *>(widget);
    case Kind::Image:
        return dynamic_cast<const tk::Image *>(widget);
    }
    return false;
}

// Asks for the Qt base classes, so the toolkit's controls are read through the text they inherit.
// A widget that is none of these gives an empty string.
QString Caption(const QWidget *widget)
{
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Buttons have their text colour in a palette role of their own; for the others, edits included,
// WindowText is compared.
QColor TextColour(const QWidget *widget)
{
    return widget->palette().color(qobject_cast<const QAbstractButton *>(widget) ? QPalette::ButtonText
                                                                                 : QPalette::WindowText);
}

// Where the focus stands, then after each of one full round of Tab or Shift+Tab.
QStringList FocusWalk(bool forward)
{
    // The starting place is recorded first, so twelve steps give thirteen names and a closed round
    // ends with the name it began with. Some widget must have the focus, as the pointer is used
    // unchecked.
    QStringList walk{QApplication::focusWidget()->objectName()};
    for (std::size_t i = 0; i < std::size(kFocusOrder); ++i) {
        // The key goes to whichever widget has the focus now, since the step before has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        walk << QApplication::focusWidget()->objectName();
    }
    return walk;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlTable();
    void everyInputAndOutputHasAGermanName();
    void windowItself();
    void scalesByMeasuredZeroHeight();
    void focusStartsSelectedAndCyclesBothWays();
    void reactivationLeavesTheCaret();
    void enterPressesOnlyAFocusedButton();
    void locatorTypingLimitSparesProgramWrites();
    void scrollBarsBelowTheControlsExtent();
    void distanceLabelResizesToItsText();
};

void LayoutTest::controlTable()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    const QPalette system = QApplication::palette();
    for (const Control &c : kControls) {
        auto *widget = w.findChild<QWidget *>(c.name);
        QVERIFY2(widget, c.name);
        QVERIFY2(IsKind(widget, c.kind), c.name);
        // Controls on the window itself are children of the client widget; that one is mapped to
        // the empty name used in the table.
        const QString parent = widget->parentWidget() == w.Client() ? QString() : widget->parentWidget()->objectName();
        QCOMPARE(parent, QString::fromUtf8(c.parent));
        if (c.kind == Kind::Label) {
            QCOMPARE(widget->pos(), c.geometry.topLeft());
            // A label's size depends on the font at hand, so it is checked against what its text
            // needs instead of a number.
            QCOMPARE(widget->size(), widget->sizeHint());
        } else {
            QCOMPARE(widget->geometry(), c.geometry);
        }
        QCOMPARE(Caption(widget), QString::fromUtf8(c.caption));
        // A row without a colour means that the control must look like the client area it lies on,
        // whatever the system's colours are.
        const QColor expected = c.colour.isValid() ? c.colour : TextColour(w.Client());
        QCOMPARE(TextColour(widget), expected);
        QCOMPARE(widget->font().bold(), c.bold);
        // The distance label alone has the larger font. The string_view makes this a comparison of
        // characters; two plain pointers would compare addresses.
        QCOMPARE(widget->font().pixelSize(), c.name == std::string_view("Label14") ? 13 : 11);
    }
    QCOMPARE(w.Client()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w.txtLoc->MaxLength(), 6);
    QCOMPARE(w.Client()->palette().color(QPalette::Window), system.color(QPalette::Button));
}

void LayoutTest::everyInputAndOutputHasAGermanName()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QCOMPARE(w.txtGeoL->accessibleName(), QStringLiteral("Länge, Grad"));
    // Searches nested children too, so the controls inside the group boxes are covered. Plain
    // labels and the boxes themselves pass through unchecked.
    for (QWidget *control : w.Client()->findChildren<QWidget *>()) {
        // An output's name is its value (AccessibilityTest), never a fixed one.
        if (dynamic_cast<tk::TextPanel *>(control))
            QVERIFY2(control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractButton *>(control) ||
                 dynamic_cast<tk::Image *>(control))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // Both buttons are captioned "Umrechnen", so by the caption alone they could not be told
    // apart.
    QVERIFY(w.btnGeoLoc->accessibleName() != w.btnLocGeo->accessibleName());
}

void LayoutTest::windowItself()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Locator"));
    QCOMPARE(w.size(), QSize(561, 415)); // no window manager draws a frame here
    QVERIFY(!w.windowIcon().isNull());
    // value(0) gives an invalid size for an empty list, so an icon without any size fails the
    // comparison instead of reading past the end.
    QCOMPARE(w.windowIcon().availableSizes().value(0), QSize(32, 32));
    QCOMPARE(w.imgWorld->Picture().size(), QSize(360, 180));
}

// How controls and fonts scale is the form's; the window gives it the measure.
void LayoutTest::scalesByMeasuredZeroHeight()
{
    // This window is made without the fixture, so the shared variables are reset by hand, before
    // the form is constructed.
    ZeroSharedState();
    // Twice the measure at which the table's numbers hold, 13, so positions and sizes double: {8,
    // 8, 537, 73} becomes {16, 16, 1074, 146}.
    TfrmLoc w(26);
    QCOMPARE(w.gpbGeoLoc->geometry(), QRect(16, 16, 1074, 146));
    QCOMPARE(w.imgWorld->size(), QSize(720, 360));
    QCOMPARE(w.imgWorld->Picture().size(), QSize(360, 180)); // pictures are never scaled
    QCOMPARE(w.size(), QSize(561, 415));                     // nor the window
}

void LayoutTest::focusStartsSelectedAndCyclesBothWays()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.txtGeoL);
    QCOMPARE(w.txtGeoL->selectedText(), QStringLiteral("0"));
    QStringList forward(std::begin(kFocusOrder), std::end(kFocusOrder));
    // The round has to close: after Button4 the next Tab returns to txtGeoL. The backward walk can
    // therefore start from the same field.
    QCOMPARE(FocusWalk(true), forward + QStringList{"txtGeoL"});
    QStringList backward = forward;
    // The first name stays in place and the rest are turned round, giving txtGeoL, Button4,
    // BtnEuropa and so on down to txtGeoLM.
    std::reverse(backward.begin() + 1, backward.end()); // from txtGeoL back to Button4 ...
    QCOMPARE(FocusWalk(false), backward + QStringList{"txtGeoL"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.txtGeoLM->selectedText(), QStringLiteral("0")); // entered by the keyboard: all selected
    // The point lies inside the field, which is 41 by 21, and to the right of its single "0".
    QTest::mouseClick(w.txtGeoB, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QVERIFY(!w.txtGeoB->hasSelectedText()); // a click places the caret
}

// Only the window's first activation selects the field's text.
void LayoutTest::reactivationLeavesTheCaret()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.txtGeoL->selectedText(), QStringLiteral("0"));
    // Also drops the selection made by the first activation, so a new one after the return would
    // be seen.
    w.txtGeoL->setCursorPosition(1);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Makes sure that the focus really left; otherwise the rest would pass without any
    // reactivation.
    QVERIFY(!w.txtGeoL->hasFocus());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.txtGeoL);
    QVERIFY(!w.txtGeoL->hasSelectedText());
    QCOMPARE(w.txtGeoL->cursorPosition(), 1);
}

void LayoutTest::enterPressesOnlyAFocusedButton()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A position whose locator, JO61EH, differs from the starting JJ00AA, so that a conversion set
    // off by an edit would show in pnlLoc.
    f.type("12", "20", "51", "18");
    for (tk::Edit *edit : {w.txtGeoL, w.txtGeoLM, w.txtGeoB, w.txtGeoBM, w.txtLoc}) {
        edit->setFocus();
        // Return and the keypad's Enter are separate keys in Qt, so both are tried.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JJ00AA"));
    w.btnGeoLoc->setFocus();
    QTest::keyClick(w.btnGeoLoc, Qt::Key_Return);
    QCOMPARE(w.pnlLoc->text(), QStringLiteral("JO61EH"));
}

void LayoutTest::locatorTypingLimitSparesProgramWrites()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    // Behind the last of six characters, where nothing but the length limit stands in the way of a
    // letter.
    w.txtLoc->setCursorPosition(6);
    QTest::keyClicks(w.txtLoc, "X");
    QCOMPARE(w.txtLoc->text(), QStringLiteral("JO61EH"));
    QTest::keyClick(w.txtLoc, Qt::Key_Backspace);
    QCOMPARE(w.txtLoc->text(), QStringLiteral("JO61E"));
    // Eight characters, two beyond what typing allows, must stay when the program writes them.
    w.txtLoc->SetText("JO61EHXY");
    QCOMPARE(w.txtLoc->text(), QStringLiteral("JO61EHXY"));
}

// How the form scrolls is its own; the window's extent is that of its controls.
void LayoutTest::scrollBarsBelowTheControlsExtent()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The group boxes reach to 8 + 537 = 545, and Label7 starts at 360 and needs 13 more, which
    // makes 373. An area at least this large shows the controls without scrolling.
    QVERIFY(w.Client()->width() >= 545 && w.Client()->height() >= 373);
    QVERIFY(w.Client()->rect().contains(w.Client()->childrenRect()));
    QVERIFY(!w.horizontalScrollBar()->isVisible() && !w.verticalScrollBar()->isVisible());
    w.resize(500, 300);
    // 500 by 300 is below the extent in both directions. The bars may appear only after further
    // events, so the check is repeated until it holds or times out.
    QTRY_VERIFY(w.horizontalScrollBar()->isVisible() && w.verticalScrollBar()->isVisible());
}

void LayoutTest::distanceLabelResizesToItsText()
{
    WindowFixture f;
    TfrmLoc &w = f.window();
    const int before = w.Label14->width();
    // The fields are left at "0", so this is the distance from the default home to a point next to
    // 0/0.
    w.Button3->Click();
    QCOMPARE(w.Label14->text(), QStringLiteral("5801 km"));
    // Shows that the label grew with the new text; comparing with sizeHint alone would not prove
    // that the width changed.
    QVERIFY(w.Label14->width() > before);
    QCOMPARE(w.Label14->size(), w.Label14->sizeHint());
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
