// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorBox.h"

#include "runtime/Errors.h"
#include "toolkit/ApplicationTitle.h"
#include "toolkit/ErrorDialog.h"

#include <QApplication>
#include <QScreen>

#include <exception>
#include <utility>

namespace tk {

namespace {

// Fonts draw nothing or an unreadable box for control characters; their
// pictures keep every character of the message in sight.
QString Visible(QString message)
{
    // A tab (0x09) becomes U+2409 and a line feed U+240A, so a message's own line breaks no longer
    // break lines. DEL lies outside that run and needs its own case.
    for (QChar &character : message)
        if (character.unicode() < 0x20)
            character = QChar(0x2400 + character.unicode());
        else if (character.unicode() == 0x7f)
            character = QChar(0x2421);
    return message;
}

QRect ScreenArea()
{
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

void ShowModal(const QString &message)
{
    // The full stop is decided on the raw text: a final line feed lies below '.', but its picture
    // U+240A lies above it and would gain one.
    ErrorDialog box(ApplicationTitle(), Visible(WithFullStop(message)), ScreenArea());
    box.exec();
}

ErrorSink &CurrentSink()
{
    // Created on first use, so a sink can be set at any time, even before main().
    static ErrorSink sink = ShowModal;
    return sink;
}

} // namespace

QString WithFullStop(const QString &message)
{
    // By character code, "Error 5" and "Why?" gain a full stop, while "Stop!" and "(none)" stay as
    // they are.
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
    // Hands back the previous sink, so that a caller can restore it afterwards.
    return std::exchange(CurrentSink(), std::move(sink));
}

// Qt's event loop is not built to have exceptions pass through it, so they end here; a thrown
// object of neither type still gets out.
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
