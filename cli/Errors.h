// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// How a run of locator-cli ends, and the error of a command line that
// cannot be run; a refused request or record is geo::InputError. Their
// messages are already translated and name the offending text.

namespace cli {

enum ExitStatus {
    kAllGood = 0,
    kFailure = 1, // some request or record refused, or a file that could not be read or written
    kUsage = 2,   // a command line that cannot be run
};

// A command line that cannot be run: nothing is read or written.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace cli
