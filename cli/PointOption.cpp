// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PointOption.h"

#include "cli/Errors.h"
#include "cli/Fields.h"
#include "cli/Messages.h"
#include "geo/Errors.h"

namespace cli {

geo::Point ReadPointOption(std::string_view option, std::string_view text, const geo::Notation &notation)
{
    const Fields fields(text);
    try {
        std::size_t next = 0;
        const geo::Point point = geo::ReadPoint(fields.View(), next, notation);
        if (next < fields.View().size())
            throw geo::InputError(Message::ExtraField(fields.View()[next]));
        return point;
    } catch (const geo::InputError &error) {
        throw UsageError(Message::NoPoint(option, text, error.what()));
    }
}

} // namespace cli
