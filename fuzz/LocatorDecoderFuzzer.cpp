// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "core/Locator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double longitude = core::LocatorToLongitude(text);
    const double latitude = core::LocatorToLatitude(text);
    Require(std::isfinite(longitude) && std::isfinite(latitude), "any text decodes to finite edges");
    // The window decodes from the work buffer, which keeps stale characters beyond a shorter text.
    core::LocatorBuffer buffer;
    buffer.Assign("JO61EH");
    buffer.Assign(text);
    Require(core::LocatorToLongitude(buffer.View()) == longitude && core::LocatorToLatitude(buffer.View()) == latitude,
            "the work buffer decodes like the text itself");
    return 0;
}
