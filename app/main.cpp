// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MapsFolder.h"
#include "toolkit/Application.h"
#include "ui/SharedState.h"
#include "ui/Unit_R.h"

#include <QDir>

int main(int argc, char *argv[])
{
    tk::Application application(argc, argv);
    QDir::setCurrent(StartFolder(QDir::currentPath(), InstalledMapsFolder(QCoreApplication::applicationDirPath())));
    TfrmLoc window;
    frmLoc = &window;
    window.show();
    const int exitCode = tk::Application::exec();
    frmLoc = nullptr;
    return exitCode;
}
