// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace cli {

// One message on standard error, "locator-cli: " before it, and a hint on
// a line of its own after it: the one way the front end tells what went
// wrong. Messages come composed (geo::Message::Composed), with the input in
// them escaped.
void Report(std::string_view message, std::string_view hint = {});

} // namespace cli
