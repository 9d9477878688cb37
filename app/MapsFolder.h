// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The installed maps folder, found from the folder of the program file, so
// that a staged or moved installation finds its own maps.
QString InstalledMapsFolder(const QString &programFolder);

// The folder the program runs in: the working folder wherever it holds a map
// picture of the user's own, else the installed maps folder where there is
// one, else the working folder still, whose missing pictures then fail as
// they always did.
QString StartFolder(const QString &workingFolder, const QString &installedMaps);
