// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifMessage.h"

#include <libintl.h>

namespace cli {

// Looks the pattern up with gettext and fills it in one pass, so a "%s" inside an argument is not
// expanded; spare arguments are dropped and a spare "%s" stays as text.
std::string AdifMessage(const char *pattern, std::initializer_list<std::string_view> arguments)
{
    const std::string_view translated = gettext(pattern);
    std::string message;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < translated.size(); ++i) {
        if (translated.compare(i, 2, "%s") == 0 && next != arguments.end()) {
            message += *next++;
            ++i;
        } else {
            message += translated[i];
        }
    }
    return message;
}

} // namespace cli
