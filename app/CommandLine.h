// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

// The program's options are -h/--help and -v/--version; Qt's own (-platform,
// -style …) belong to the application object, which takes them out of the
// arguments. Anything else is refused with the usage text.

// Answers --help or --version, which need no display, and refuses with the
// usage text what is neither the program's option nor one of Qt's, before
// the window's application object, which needs a display, comes to be. The
// exit status once answered or refused.
std::optional<int> AnswerWithoutWindow(int argc, char *argv[]);

// The arguments that the application object left: a stray one is refused
// with the usage text on stderr. The exit status once refused.
std::optional<int> RefuseStrayArguments(const QStringList &arguments);

// While it lives, a platform that finds no display ends the program with
// status 1 instead of Qt's abort: one German line, then what Qt said. What Qt
// says meanwhile is held and passed on when the guard ends, so a display that
// is there changes nothing.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

private:
    QtMessageHandler previous_;
};
