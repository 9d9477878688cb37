// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorBox.h"

#include "toolkit/ApplicationTitle.h"

#include <QMessageBox>

#include <exception>

namespace tk {

namespace {

void ShowModal(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message), QMessageBox::Ok);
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
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace tk
