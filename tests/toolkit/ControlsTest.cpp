// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/DecimalSeparator.h"
#include "runtime/Errors.h"
#include "toolkit/Application.h"
#include "toolkit/ApplicationTitle.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

// The inherited members skip the rule each control adds: the edit's sparing
// of the program's writes from its length limit, the label's resizing, the
// button's passing on of an error to a press from code.
// clang-format 14 and 19 break a requires body differently.
// clang-format off
template <typename Control>
concept SetsTextPublicly = requires(Control &control, const QString &text) { control.setText(text); };
template <typename Control>
concept SetsNumberPublicly = requires(Control &control) { control.setNum(5); };
template <typename Control>
concept SetsMaxLengthPublicly = requires(Control &control) { control.setMaxLength(6); };
template <typename Control>
concept ReadsMaxLengthPublicly = requires(const Control &control) { control.maxLength(); };
template <typename Control>
concept ClicksPublicly = requires(Control &control) { control.click(); };
// clang-format on

static_assert(SetsTextPublicly<QLineEdit> && !SetsTextPublicly<tk::Edit>);
// Each assertion also asks Qt's own class, which shows that the concept can be true. Without that
// half, a misspelt member in a concept would make it false for both classes and the check on the
// toolkit's class would pass for nothing.
static_assert(SetsMaxLengthPublicly<QLineEdit> && !SetsMaxLengthPublicly<tk::Edit>);
static_assert(ReadsMaxLengthPublicly<QLineEdit> && !ReadsMaxLengthPublicly<tk::Edit>);
static_assert(SetsTextPublicly<QLabel> && !SetsTextPublicly<tk::Label>);
static_assert(SetsNumberPublicly<QLabel> && !SetsNumberPublicly<tk::Label>);
static_assert(ClicksPublicly<QPushButton> && !ClicksPublicly<tk::Button>);

// Qt Test runs the private slots as tests, takes the rows for a test from the slot with the same
// name and "_data", and calls init and cleanup around each row. One object serves the whole run,
// so members carry over from test to test unless init resets them.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullStopRule_data();
    void fullStopRule();
    void applicationTitle_data();
    void applicationTitle();
    void pressFromCodePassesErrorOn();
    void userPressIsGuarded();
    void enterAndSpacePressFocusedButton();
    void lengthLimitSparesProgramWrites();
    void keyHookReplacesAndSwallows();
    void keyHookAtLatin1Edges_data();
    void keyHookAtLatin1Edges();
    void separatorFromLocale();
    void scalingMovesEdgesAndFonts();
    void scrollBarsBelowExtent();

private:
    // Messages that reached the error sink during the current test, in order.
    QStringList errors_;
    tk::ErrorSink previous_;
};

void ControlsTest::init()
{
    errors_.clear();
    // SetErrorSink hands back the sink it replaces, which cleanup needs. The lambda holds this
    // object, so it must not stay installed once the object is gone.
    previous_ = tk::SetErrorSink([this](const QString &message) { errors_ << message; });
}

void ControlsTest::cleanup()
{
    tk::SetErrorSink(previous_);
}

void ControlsTest::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter") << "Stream-Lesefehler" << "Stream-Lesefehler.";
    QTest::newRow("umlaut_above_full_stop") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("digit_above_full_stop") << "Fehler 5" << "Fehler 5.";
    QTest::newRow("full_stop_itself") << "Ende." << "Ende.";
    QTest::newRow("bracket_below") << "(leer)" << "(leer)";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

// A full stop is added when the last character's code lies above the full stop's own, 0x2e: '5' is
// 0x35 and gets one, ')' is 0x29 and does not. Empty text stays empty.
void ControlsTest::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(tk::WithFullStop(message), shown);
}

void ControlsTest::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("program") << "/usr/bin/Locator" << "Locator";
    QTest::newRow("upper_case_rest_lowered") << "/opt/LOCATOR" << "Locator";
    QTest::newRow("first_character_kept") << "lOCATOR" << "locator";
    QTest::newRow("from_first_dot_cut") << "C:/x/Locator.tar.exe" << "Locator";
    // clang-format on
}

// The title is the file name up to its first dot, with the first character as it stands and the
// rest in lower case: "lOCATOR" becomes "locator", and "Locator.tar.exe" loses both endings.
void ControlsTest::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(tk::ApplicationTitleFrom(path), title);
}

void ControlsTest::pressFromCodePassesErrorOn()
{
    tk::Button button;
    int steps = 0;
    button.OnClick = [&](tk::Button *) {
        // Counted before the throw, so the test can tell that the handler ran exactly once.
        ++steps;
        throw rt::DivisionByZero();
    };
    QVERIFY_THROWS_EXCEPTION(rt::DivisionByZero, button.Click());
    QCOMPARE(steps, 1);
    // The caller has received the exception itself, so the sink must not report it a second time.
    QVERIFY(errors_.isEmpty());
}

void ControlsTest::userPressIsGuarded()
{
    tk::Button button;
    // mouseClick aims at the middle of the widget, so the button gets a definite size first.
    button.resize(80, 25);
    button.OnClick = [](tk::Button *) { throw rt::InvalidOperation(); };
    QTest::mouseClick(&button, Qt::LeftButton);
    // A press by the user has no caller in the program that could catch the error, so its text
    // goes to the sink. Comparing the whole list also rules out a second message.
    QCOMPARE(errors_, QStringList{"Ungültige Gleitkommaoperation"});
}

void ControlsTest::enterAndSpacePressFocusedButton()
{
    tk::Button button;
    int presses = 0;
    button.OnClick = [&](tk::Button *) { ++presses; };
    // Return and the keypad's Enter are different key codes and have to work separately.
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter);
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(presses, 3);
    // Qt's push button answers Enter by itself when it is a default or auto-default button. Being
    // neither, this one must press through handling of its own.
    QVERIFY(!button.autoDefault() && !button.isDefault());
}

void ControlsTest::lengthLimitSparesProgramWrites()
{
    tk::Edit edit;
    edit.SetMaxLength(3);
    QTest::keyClicks(&edit, "abcd");
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    // The program may write seven characters past a limit of three. After that a Backspace removes
    // one character and does not cut the text down to the limit, and typing is refused until there
    // is room again.
    edit.SetText("program");
    QCOMPARE(edit.text(), QStringLiteral("program"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("progra"));
    QTest::keyClicks(&edit, "x");
    QCOMPARE(edit.text(), QStringLiteral("progra"));
    edit.SetText("a");
    // With one character present and the cursor behind it, two places are left, so "wxyz" goes in
    // as "wx".
    edit.setCursorPosition(1);
    edit.insert("wxyz"); // what a paste inserts is cut to the limit
    QCOMPARE(edit.text(), QStringLiteral("awx"));
}

void ControlsTest::keyHookReplacesAndSwallows()
{
    tk::Edit edit;
    QList<int> seen;
    // The handler gets the key by reference: a changed value is inserted in place of the typed
    // one, and zero drops it. Dropped keys have still been seen, so 'x' appears in the list but
    // not in the text.
    edit.OnKeyPress = [&](tk::Edit *, char &key) {
        // Where char is signed, 'ä' would be recorded as -28; the cast makes it 0xe4.
        seen << static_cast<unsigned char>(key);
        if (key == 'a')
            key = 'B';
        else if (key == 'x')
            key = 0;
    };
    QTest::keyClicks(&edit, "axc");
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
    QCoreApplication::sendEvent(&edit, &umlaut);
    QCOMPARE(edit.text(), QStringLiteral("Bcä"));
    QCOMPARE(seen, (QList<int>{'a', 'x', 'c', 0xe4}));
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), QStringLiteral("Bc"));
    QCOMPARE(seen.size(), 4); // editing keys carry no character
}

void ControlsTest::keyHookAtLatin1Edges_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seen");
    QTest::addColumn<bool>("swallow");
    QTest::addColumn<QString>("inserted");
    // clang-format off
    QTest::newRow("last_latin1_as_itself") << QStringLiteral("\u00ff") << 0xff << false << QStringLiteral("\u00ff");
    // The '?' is just what the handler is shown. If the handler leaves it alone, the typed
    // character goes in, not a question mark.
    QTest::newRow("first_beyond_latin1_goes_in_as_typed") << QStringLiteral("\u0100") << int('?') << false << QStringLiteral("\u0100");
    QTest::newRow("euro_sign_goes_in_as_typed") << QStringLiteral("\u20ac") << int('?') << false << QStringLiteral("\u20ac");
    QTest::newRow("beyond_latin1_swallowed") << QStringLiteral("\u20ac") << int('?') << true << QString();
    QTest::newRow("question_mark_itself") << QStringLiteral("?") << int('?') << false << QStringLiteral("?");
    // clang-format on
}

// A character beyond Latin-1 reaches the handler as '?'.
void ControlsTest::keyHookAtLatin1Edges()
{
    QFETCH(QString, typed);
    QFETCH(int, seen);
    QFETCH(bool, swallow);
    QFETCH(QString, inserted);
    tk::Edit edit;
    QList<int> keys;
    edit.OnKeyPress = [&](tk::Edit *, char &key) {
        keys << static_cast<unsigned char>(key);
        if (swallow)
            key = 0;
    };
    // The key code is unknown on purpose of the case: the character travels in the event's text
    // alone.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(&edit, &press);
    // Comparing the whole list shows that the handler was called once for one character.
    QCOMPARE(keys, QList<int>{seen});
    QCOMPARE(edit.text(), inserted);
}

void ControlsTest::separatorFromLocale()
{
    QCOMPARE(tk::SeparatorOf(QLocale(QLocale::German)), ',');
    QCOMPARE(tk::SeparatorOf(QLocale(QLocale::English)), '.');
    QCOMPARE(tk::SeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.'); // neither comma nor point
    // Starts from the separator the system locale does not use, so the comparison at the end can
    // hold only if the event changed it.
    rt::SetDecimalSeparator(tk::SeparatorOf(QLocale::system()) == ',' ? '.' : ',');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(rt::DecimalSeparator(), tk::SeparatorOf(QLocale::system()));
}

// ScaleControls(26, 13) doubles everything: the edit's 8, 40, 41, 21 become 16, 80, 82, 42, and
// the client area grows from 100 x 50 to 200 x 100.
void ControlsTest::scalingMovesEdgesAndFonts()
{
    tk::Form form({100, 50}, {200, 100});
    auto *edit = new tk::Edit(form.Client());
    edit->setGeometry(8, 40, 41, 21);
    auto *label = new tk::Label(form.Client());
    QFont bold = label->font();
    bold.setPixelSize(13);
    // Gives the label a font size of its own, which must scale separately: 13 becomes 26, while
    // the edit follows the window's 11 to 22.
    label->setFont(bold);
    label->move(3, 5);
    label->SetCaption("Distanz");
    QFont windowFont = form.Client()->font();
    windowFont.setPixelSize(11);
    form.Client()->setFont(windowFont);
    form.ScaleControls(26, 13);
    QCOMPARE(edit->geometry(), QRect(16, 80, 82, 42));
    QCOMPARE(edit->font().pixelSize(), 22);
    QCOMPARE(label->font().pixelSize(), 26);
    QCOMPARE(label->pos(), QPoint(6, 10));
    // The label's size is not scaled but fitted again to its caption in the larger font.
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(form.Client()->size(), QSize(200, 100));
    QCOMPARE(tk::MulDiv(49, 16, 13), 60); // 60.3 rounds to nearest
}

void ControlsTest::scrollBarsBelowExtent()
{
    tk::Form form({200, 100}, {260, 160});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.horizontalScrollBar()->isVisible() && !form.verticalScrollBar()->isVisible());
    form.resize(150, 80);
    // Bars appear while events are processed, so the check is retried instead of made once.
    QTRY_VERIFY(form.horizontalScrollBar()->isVisible() && form.verticalScrollBar()->isVisible());
    form.horizontalScrollBar()->setValue(form.horizontalScrollBar()->maximum());
    // Scrolled fully right, the client area is shifted left by the part that does not fit: with a
    // viewport 140 wide, x is -60.
    QCOMPARE(form.Client()->x(), -(200 - form.viewport()->width()));
    form.showMaximized();
    form.resize(900, 700);
    QTRY_VERIFY(!form.horizontalScrollBar()->isVisible() && !form.verticalScrollBar()->isVisible());
    // Once the window is large enough, the earlier scroll offset must be gone, and the client area
    // keeps its size instead of growing with the window.
    QCOMPARE(form.Client()->pos(), QPoint(0, 0));
    QCOMPARE(form.Client()->size(), QSize(200, 100));
}

// Written out so that the run uses tk::Application; separatorFromLocale reaches that object
// through qApp. It is built before the test and destroyed after it, since widgets need a living
// application. The result of qExec becomes the exit code, zero when nothing failed.
int main(int argc, char **argv)
{
    tk::Application application(argc, argv);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControlsTest.moc"
