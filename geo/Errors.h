// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// The two ways a run of locator-cli goes wrong (a request's wrong number of
// fields being one kind of refused input), and the exit status each
// ends in. Their messages are already translated and name the offending text.

namespace geo {

enum ExitStatus {
    kAllGood = 0,
    kFailure = 1, // some request or record refused, or a file that could not be read or written
    kUsage = 2,   // a command line that cannot be run
};

// A request or a record that cannot be answered; the run goes on to the next.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string &message) : std::runtime_error(message) {}
};

// A request with fewer or more fields than it takes: on the command line a
// usage error, in a batch a refused line.
class FieldCountError : public InputError {
public:
    using InputError::InputError;
};

// A command line that cannot be run: nothing is read or written.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace geo
