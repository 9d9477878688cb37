// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tk {

// Turns the program's path into a title: "/opt/LOCATOR.bin" gives the file name "LOCATOR.bin", cut
// at the first dot to "LOCATOR", then "Locator".
QString ApplicationTitleFrom(const QString &programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitleFrom(QCoreApplication::applicationFilePath());
}

} // namespace tk
