// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace tk {

// The application object. It hands the decimal separator of the user's
// regional settings to the number conversions, at start and whenever the
// system announces a change of its settings, and speaks Qt's own texts (the
// edit fields' context menu, the command line's usage) in the user's language.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

protected:
    bool event(QEvent *event) override;
};

// '.' where the locale's separator is neither ',' nor '.'.
char SeparatorOf(const QLocale &locale);

// Qt's own translation for the user's language, from the system's catalogue
// "qtbase"; where there is none, Qt speaks English.
void InstallQtTranslation(QCoreApplication &application);

} // namespace tk
