// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/MapsFolder.h"
#include "toolkit/Application.h"
#include "ui/SharedState.h"
#include "ui/Unit_R.h"

#include <QDir>

#include <optional>

int main(int argc, char *argv[])
{
    // Qt gives the window its application's name as class: the same, whatever
    // name the program was started by, as the menu entry's StartupWMClass.
    QCoreApplication::setApplicationName(QStringLiteral(LOCATOR_WINDOW_CLASS));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOCATOR_VERSION));
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    std::optional<DisplayGuard> guard(std::in_place);
    tk::Application application(argc, argv);
    guard.reset();
    if (const std::optional<int> refused = RefuseStrayArguments(QCoreApplication::arguments()))
        return *refused;
    // The running window belongs to the menu entry of this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOCATOR_APP_ID));
    QDir::setCurrent(StartFolder(QDir::currentPath(), InstalledMapsFolder(QCoreApplication::applicationDirPath())));
    TfrmLoc window;
    frmLoc = &window;
    window.show();
    const int exitCode = tk::Application::exec();
    frmLoc = nullptr;
    return exitCode;
}
