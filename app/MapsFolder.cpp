// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MapsFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Chooses folders from names and existence alone: either picture's name is enough, its content is
// not read, and the installed folder's path is a build-time constant resolved against the
// program's folder, with its existence tested only in StartFolder.
bool HoldsMapPicture(const QDir &folder)
{
    return QFileInfo::exists(folder.filePath(QStringLiteral("world.bmp"))) ||
           QFileInfo::exists(folder.filePath(QStringLiteral("europa.bmp")));
}

} // namespace

QString InstalledMapsFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(LOCATOR_MAPS_FROM_PROGRAM)));
}

QString StartFolder(const QString &workingFolder, const QString &installedMaps)
{
    if (HoldsMapPicture(QDir(workingFolder)) || !QFileInfo(installedMaps).isDir())
        return workingFolder;
    return installedMaps;
}
