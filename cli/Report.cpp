// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Report.h"

#include "cli/Descriptors.h"

#include <unistd.h>

#include <string>

namespace cli {

// Joins the prefixed message and any hint into one string, so both reach standard error in a
// single WriteMessage call; an empty hint adds no line.
void Report(std::string_view message, std::string_view hint)
{
    std::string line = "locator-cli: ";
    line += message;
    line += '\n';
    if (!hint.empty()) {
        line += hint;
        line += '\n';
    }
    WriteMessage(STDERR_FILENO, line);
}

} // namespace cli
