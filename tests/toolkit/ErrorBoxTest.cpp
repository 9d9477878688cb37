// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorBox.h"
#include "runtime/Errors.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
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
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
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

QLabel *TextLabel(const QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

QPlainTextEdit *ScrollingText(const QMessageBox &box)
{
    return box.findChild<QPlainTextEdit *>();
}

QString AccessibleText(QObject *object, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(object)->text(kind);
}

// The box a message got before long ones scrolled, markup taken as plain text.
QSize PlainBoxSize(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("toolkit_error_box"), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.show();
    const QSize size = box.size();
    box.hide();
    return size;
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
    QTest::newRow("conversion") << ConversionMessage("x") << ConversionMessage("x") + u'.';
    QTest::newRow("wrapped_lines") << QString("Datei ").repeated(60) << QString("Datei ").repeated(60);
    // Typed text that looks like markup is shown as typed.
    QTest::newRow("markup_typed") << ConversionMessage("<b>7</b>") << ConversionMessage("<b>7</b>") + u'.';
}

void ErrorBoxTest::shortMessageKeepsTheBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    const QSize before = PlainBoxSize(shown);
    QVERIFY(WhileShown(message, [&](QMessageBox &box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("toolkit_error_box"));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(TextLabel(box)->text(), shown);
        QCOMPARE(TextLabel(box)->textFormat(), Qt::PlainText);
        QVERIFY(TextLabel(box)->isVisible());
        QVERIFY(!ScrollingText(box));
        QCOMPARE(box.size(), before);
    }));
}

// A NUL would draw as an empty box; its picture keeps it in sight and the message whole.
void ErrorBoxTest::controlCharactersShown()
{
    const QString message = ConversionMessage(QStringLiteral("7") + QChar(0) + QChar(9));
    QVERIFY(WhileShown(message, [&](QMessageBox &box) {
        QCOMPARE(TextLabel(box)->text(), ConversionMessage(QStringLiteral("7\u2400\u2409")) + u'.');
    }));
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
}

void ErrorBoxTest::longMessageScrollsOnScreen()
{
    QFETCH(QString, message);
    QFETCH(bool, tall);
    const QString shown = message + u'.';
    QVERIFY(WhileShown(message, [&](QMessageBox &box) {
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY(screen.contains(box.frameGeometry()));
        QCOMPARE(box.windowTitle(), QStringLiteral("toolkit_error_box"));
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.buttons().size(), 1);
        QPlainTextEdit *text = ScrollingText(box);
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->height() == screen.height() / 2, tall);
        QVERIFY(!TextLabel(box)->isVisible());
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
    QVERIFY(WhileShown(ConversionMessage(QString(5000, u'7')), [&](QMessageBox &box) {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QAbstractButton *ok = box.button(QMessageBox::Ok);
        QCOMPARE(QApplication::focusWidget(), ok);
        if (how == "click") {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            if (how == "enter_in_text")
                ScrollingText(box)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QMessageBox::Ok));
    }));
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
