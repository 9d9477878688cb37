// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tk {

// The program file's name without its folder and from its first "." on, its
// first character as it stands and the rest in lower case: "Locator".
QString ApplicationTitleFrom(const QString &programPath);
// The title of the program file as started, a link by the link's own name:
// "locator" for /usr/bin/locator, which leads to .../Locator.
QString ApplicationTitle();

} // namespace tk
