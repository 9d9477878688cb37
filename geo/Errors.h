// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// Refused input: a request or a record that cannot be answered, a wrong
// number of fields being one kind of it. The messages are already
// translated and name the offending text.

namespace geo {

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

} // namespace geo
