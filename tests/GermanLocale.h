// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <clocale>
#include <cstdlib>
#include <string_view>

// Chooses German messages by a German locale. LANGUAGE alone does not:
// the gettext of Debian 13's glibc, unlike Debian 12's, ignores it under
// C.UTF-8 as under C. False where the locale is not installed
// (tools/setup.sh test installs it).
inline bool UseGermanLocale()
{
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const char *chosen = std::setlocale(LC_MESSAGES, "");
    return chosen != nullptr && std::string_view(chosen) == "de_DE.UTF-8";
}
