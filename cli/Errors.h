// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// How a run of locator-cli ends, and the errors of its own: a command line
// that cannot be run, an input that is the output. A refused request or
// record is geo::InputError, a failed read or write ReadFailure or
// WriteFailure (cli/Descriptors.h). Their messages are already translated
// and name the offending text.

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

// An input that is also the output, by name or as standard output: the log
// would read what it writes. Nothing is read or written, and the status is
// kFailure, as cat's for an input file that is its output: whether two
// names reach one file is the file system's to say, not the command line's.
class SameFileError : public std::runtime_error {
public:
    explicit SameFileError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace cli
