// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorBox.h"
#include "../ErrorDialogParts.h"
#include "runtime/Errors.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace std::string_literals;

// Runs on a screen of 1024 x 768 pixels.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void wholeMessageReachesTheBox();
    void shortMessageKeepsTheBox_data();
    void shortMessageKeepsTheBox();
    void controlCharactersShown_data();
    void controlCharactersShown();
    void longMessageScrollsOnScreen_data();
    void longMessageScrollsOnScreen();
    void longMessageCloses_data();
    void longMessageCloses();
};

namespace {

// Runs the real box; check sees it shown and may close it, else it is closed after.
template <typename Check> bool WhileShown(const QString &message, Check check)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QDialog *box = ShownErrorDialog();
        if (!box || !QTest::qWaitForWindowExposed(box))
            return;
        shown = true;
        check(*box);
        if (box->isVisible())
            box->done(-1);
    });
    tk::ShowErrorBox(message);
    return shown;
}

QString ConversionMessage(const QString &text)
{
    return u'\'' + text + QStringLiteral("' ist kein gültiger Gleitkommawert");
}

QPlainTextEdit *ScrollingText(const QDialog &box)
{
    return box.findChild<QPlainTextEdit *>();
}

QString AccessibleText(QObject *object, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(object)->text(kind);
}

// On this screen a line of the box is 500 pixels wide: words of more than
// half that stand one a line, and lines just fill half the screen's height
// or just pass it.
QString WordsOnLines(int lines)
{
    const QFontMetrics metrics(QApplication::font());
    QString word(1, u'7');
    while (metrics.horizontalAdvance(word) <= 260)
        word += u'7';
    return QStringList(lines, word).join(u' ');
}

int LinesInHalfTheScreen()
{
    const QFontMetrics metrics(QApplication::font());
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height() / 2;
    return (room + metrics.leading()) / metrics.lineSpacing();
}

} // namespace

void ErrorBoxTest::wholeMessageReachesTheBox()
{
    QStringList errors;
    const tk::ErrorSink previous = tk::SetErrorSink([&](const QString &message) { errors << message; });
    // what() ends at the NUL that a pasted field text may hold.
    tk::RunGuarded([] { throw rt::ConversionError("7\0"s); });
    tk::RunGuarded([] { throw std::runtime_error("Stream-Lesefehler"); });
    tk::SetErrorSink(previous);
    QCOMPARE(errors, QStringList({ConversionMessage(QStringLiteral("7") + QChar(0)), "Stream-Lesefehler"}));
    QCOMPARE(errors[0].size(), 37);
}

void ErrorBoxTest::shortMessageKeepsTheBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("conversion") << ConversionMessage("x") << ConversionMessage("x") + u'.';
    QTest::newRow("wrapped_lines") << QString("Datei ").repeated(60) << QString("Datei ").repeated(60);
    // Typed text that looks like markup is shown as typed.
    QTest::newRow("markup_typed") << ConversionMessage("<b>7</b>") << ConversionMessage("<b>7</b>") + u'.';
    QTest::newRow("just_under_half_the_screen") << WordsOnLines(LinesInHalfTheScreen()) << WordsOnLines(LinesInHalfTheScreen()) + u'.';
    // clang-format on
}

void ErrorBoxTest::shortMessageKeepsTheBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QVERIFY(WhileShown(message, [&](QDialog &box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("toolkit_error_box"));
        QVERIFY(ShowsCriticalIcon(box));
        QCOMPARE(Buttons(box).size(), 1);
        QCOMPARE(Buttons(box).front()->text(), QStringLiteral("OK"));
        QLabel *label = MessageLabel(box);
        QVERIFY(label);
        QCOMPARE(label->text(), shown);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->isVisible());
        QVERIFY(!ScrollingText(box));
        // Every line of the text lies inside the label, and the label inside the box.
        const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, shown);
        QVERIFY(label->rect().contains(needed));
        QVERIFY(box.rect().contains(label->geometry()));
        QCOMPARE(AccessibleText(&box, QAccessible::Value), shown);
    }));
}

// A NUL would draw as an empty box; its picture keeps it in sight and the
// message whole. Space and tilde, the neighbours of the control codes, stay.
void ErrorBoxTest::controlCharactersShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("nul_and_tab") << QStringLiteral("7") + QChar(0) + QChar(9) << QStringLiteral("7\u2400\u2409");
    QTest::newRow("nul_first_of_c0") << QString(QChar(0x00)) << QStringLiteral("\u2400");
    QTest::newRow("line_feed") << QString(QChar(0x0a)) << QStringLiteral("\u240a");
    QTest::newRow("unit_separator_last_of_c0") << QString(QChar(0x1f)) << QStringLiteral("\u241f");
    QTest::newRow("delete") << QString(QChar(0x7f)) << QStringLiteral("\u2421");
    QTest::newRow("space_stays") << QStringLiteral(" ") << QStringLiteral(" ");
    QTest::newRow("tilde_stays") << QStringLiteral("~") << QStringLiteral("~");
    // clang-format on
}

void ErrorBoxTest::controlCharactersShown()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(WhileShown(ConversionMessage(typed),
                       [&](QDialog &box) { QCOMPARE(MessageLabel(box)->text(), ConversionMessage(shown) + u'.'); }));
}

void ErrorBoxTest::longMessageScrollsOnScreen_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("tall");
    QTest::newRow("5000_digits") << ConversionMessage(QString(5000, u'7')) << true;
    QTest::newRow("200000_digits") << ConversionMessage(QString(200000, u'1')) << true;
    QTest::newRow("5000_in_words") << ConversionMessage(QString("12,5 ").repeated(1000)) << true;
    // Short, but one word wider than any line: the box is no taller than the text.
    QTest::newRow("300_digits") << ConversionMessage(QString(300, u'9')) << false;
    QTest::newRow("just_over_half_the_screen") << WordsOnLines(LinesInHalfTheScreen() + 1) << true;
}

void ErrorBoxTest::longMessageScrollsOnScreen()
{
    QFETCH(QString, message);
    QFETCH(bool, tall);
    const QString shown = message + u'.';
    QVERIFY(WhileShown(message, [&](QDialog &box) {
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY(screen.contains(box.frameGeometry()));
        QCOMPARE(box.windowTitle(), QStringLiteral("toolkit_error_box"));
        QVERIFY(ShowsCriticalIcon(box));
        QCOMPARE(Buttons(box).size(), 1);
        QPlainTextEdit *text = ScrollingText(box);
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->height() == screen.height() / 2, tall);
        QVERIFY(!MessageLabel(box));
        QCOMPARE(text->toPlainText(), shown);
        QCOMPARE(AccessibleText(text, QAccessible::Name), shown);
        QCOMPARE(AccessibleText(&box, QAccessible::Value), shown);
        QVERIFY(box.rect().contains(QRect(text->mapTo(&box, QPoint()), text->size())));
        // Scrolled to its end, the box shows the message's last character.
        QScrollBar *scroll = text->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        const QRect viewport = text->viewport()->rect();
        QCOMPARE(text->cursorForPosition(viewport.bottomRight() - QPoint(1, 1)).position(), shown.size());
        QVERIFY(scroll->isVisible());
        QVERIFY(!text->horizontalScrollBar()->isVisible());
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    }));
}

void ErrorBoxTest::longMessageCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("enter") << "enter";
    QTest::newRow("enter_in_text") << "enter_in_text";
    QTest::newRow("click_on_ok") << "click";
}

void ErrorBoxTest::longMessageCloses()
{
    QFETCH(QString, how);
    QVERIFY(WhileShown(ConversionMessage(QString(5000, u'7')), [&](QDialog &box) {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QAbstractButton *ok = Buttons(box).front();
        QCOMPARE(QApplication::focusWidget(), ok);
        if (how == "click") {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            if (how == "enter_in_text")
                ScrollingText(box)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }));
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
