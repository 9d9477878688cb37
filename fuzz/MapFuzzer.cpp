// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random options and a random ADIF log, drawn into a small picture: the
// first bytes choose home, radius, time, grid, paths and format, the rest
// is the log. The picture must come out whole in its format, and nothing
// may crash, hang or leak.

#include "Require.h"
#include "map/Ground.h"
#include "map/MapLog.h"
#include "map/Painter.h"
#include "map/Projection.h"
#include "map/Scene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifndef LOCATOR_FUZZ_GROUND
#error "the build names the crude ground's file"
#endif

namespace {

constexpr std::size_t kOptionBytes = 9;
constexpr int kSizePx = 96;

const map::Ground &CrudeGround()
{
    static const map::Ground ground = [] {
        std::ifstream file(LOCATOR_FUZZ_GROUND, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return map::ReadGround(bytes.str(), LOCATOR_FUZZ_GROUND);
    }();
    return ground;
}

// Two bytes as a share of a range, both ends included.
double Within(const std::uint8_t *bytes, double low, double high)
{
    return low + (high - low) * ((bytes[0] << 8U) | bytes[1]) / 65535.0;
}

bool Whole(const std::string &bytes, map::Format format)
{
    switch (format) {
    case map::Format::Png:
        return bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.ends_with(std::string("IEND\xae\x42\x60\x82", 8));
    case map::Format::Svg:
        return bytes.starts_with("<?xml") && bytes.ends_with("</svg>\n");
    case map::Format::Pdf:
        return bytes.starts_with("%PDF-") && bytes.ends_with("%%EOF\n");
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(map::GiveBackFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < kOptionBytes)
        return 0;
    map::MapRequest request;
    request.home = {Within(data, -180, 180), Within(data + 2, -90, 90)};
    request.homeName = "home";
    request.sizePx = kSizePx;
    const std::uint8_t flags = data[4];
    const double rimKm = map::Projection(request.home).RimKm();
    if ((flags & 1U) != 0)
        request.radiusKm = rimKm * (data[5] + 1) / 256.0;
    request.grid = (flags & 2U) != 0;
    request.paths = (flags & 4U) == 0;
    request.time = std::chrono::sys_seconds(std::chrono::seconds((data[6] << 8U | data[7]) * 3600LL));
    if ((flags & 8U) != 0)
        request.greyline = request.time;
    if ((flags & 16U) != 0)
        request.targets.push_back(
            {{Within(data + 5, -180, 180), Within(data + 1, -90, 90)}, {}, (flags & 32U) != 0, {}});
    const auto format = static_cast<map::Format>((flags >> 6U) % 3U);

    std::stringbuf log(std::string(reinterpret_cast<const char *>(data + kOptionBytes), size - kOptionBytes));
    std::ostringstream errors;
    map::LogContacts contacts;
    map::ReadLog(log, "fuzz.adi", request.home, contacts, errors);
    request.log = true;
    request.contacts = std::move(contacts.contacts);
    request.withoutPosition = contacts.withoutPosition;

    std::stringbuf picture;
    map::Paint(map::BuildScene(request, (data[8] & 1U) != 0 ? &CrudeGround() : nullptr), format, picture);
    const std::string bytes = picture.str();
    Require(Whole(bytes, format), "the picture comes out whole in its format");
    return 0;
}
