// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorBox.h"

#include "runtime/Errors.h"
#include "toolkit/ApplicationTitle.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>

#include <exception>

namespace tk {

namespace {

// Fonts draw nothing or an unreadable box for control characters; their
// pictures keep every character of the message in sight.
QString Visible(QString message)
{
    for (QChar &character : message) {
        if (character.unicode() < 0x20)
            character = QChar(0x2400 + character.unicode());
        else if (character.unicode() == 0x7f)
            character = QChar(0x2421);
    }
    return message;
}

QRect ScreenArea()
{
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// A text that, wrapped to the width of the box's text, stands taller than
// half the screen or holds a word wider than that line scrolls instead.
void ScrollWhereTooLong(QMessageBox &box, const QString &text, const QRect &screen)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    // The width QMessageBox lets a wrapped text take, less what the box
    // needs beside an empty text.
    const int textWidth = qMin(screen.width() / 2, 500) - box.layout()->totalMinimumSize().width();
    const int room = screen.height() / 2;
    const QRect wrapped = box.fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), Qt::TextWordWrap, text);
    if (!label || (wrapped.width() <= textWidth && wrapped.height() <= room))
        return;
    auto *area = new QPlainTextEdit(text, &box);
    area->setReadOnly(true);
    // Breaking only the words too wide for a line costs seconds for a long one.
    const bool wordTooWide = wrapped.width() > textWidth;
    area->setWordWrapMode(wordTooWide ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    area->setFrameShape(QFrame::NoFrame);
    // Set once: the bars would keep what they showed before the text wrapped.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->viewport()->setBackgroundRole(QPalette::Window);
    // As tall as the wrapped text, up to the room.
    const int margin = qCeil(area->document()->documentMargin());
    const int lineWidth = textWidth - area->verticalScrollBar()->sizeHint().width() - 2 * margin;
    const int flags = Qt::TextWordWrap | (wordTooWide ? Qt::TextWrapAnywhere : 0);
    const int needed = box.fontMetrics().boundingRect(QRect(0, 0, lineWidth, 0), flags, text).height() + 2 * margin;
    area->setFixedSize(textWidth, qMin(needed, room));
    area->setAccessibleName(text);
    delete box.layout()->replaceWidget(label, area);
    label->hide();
}

void ShowModal(const QString &message)
{
    const QString text = Visible(WithFullStop(message));
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    ScrollWhereTooLong(box, text, ScreenArea());
    box.setText(text);
    box.exec();
}

ErrorSink &CurrentSink()
{
    static ErrorSink sink = ShowModal;
    return sink;
}

} // namespace

QString WithFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString &message)
{
    CurrentSink()(message);
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

void RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const rt::Error &error) {
        ShowErrorBox(QString::fromStdString(error.Message()));
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace tk
