// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PointOption.h"

#include "cli/Errors.h"
#include "cli/Messages.h"
#include "geo/Errors.h"
#include "geo/PointText.h"

namespace cli {

// Leaves the reading to geo::ReadPointText and turns its InputError into a UsageError that carries
// the option, its text and the reason; other exceptions pass through.
geo::Point ReadPointOption(std::string_view option, std::string_view text, const geo::Notation &notation)
{
    try {
        return geo::ReadPointText(text, notation);
    } catch (const geo::InputError &error) {
        throw UsageError(Message::NoPoint(option, text, error.what()));
    }
}

} // namespace cli
