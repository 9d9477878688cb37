// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Application.h"

#include "runtime/DecimalSeparator.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tk {

namespace {

// Carries the user's locale into the program. Construction sets the decimal separator, then
// installs Qt's translation. A later LocaleChange event repeats only the first step, so Qt's texts
// keep the language loaded at the start.
void ReadDecimalSeparator()
{
    rt::SetDecimalSeparator(SeparatorOf(QLocale::system()));
}

} // namespace

char SeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    return point == u"," ? ',' : '.';
}

void InstallQtTranslation(QCoreApplication &application)
{
    // The application is the parent and frees the translator, even when no catalogue was loaded.
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    ReadDecimalSeparator();
    InstallQtTranslation(*this);
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    return QApplication::event(event);
}

} // namespace tk
