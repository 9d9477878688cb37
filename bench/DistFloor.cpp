// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of a batch of distances: the geodesics alone in a plain loop,
// with the plainest reading and writing beside them. Reads lines of
// "lon1 lat1 lon2 lat2" from standard input and writes what they ask for:
//   dist_floor all    km, az, baz, lp_km and lp_az of every line
//   dist_floor adif   km and az, and the long path's km and az where the
//                     line has a fifth field L, as adif fills a log
// Numbers are written in their shortest exact form, tab-separated.

#include "geo/Geodesics.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class Writer {
public:
    ~Writer() { Flush(); }
    Writer() = default;
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void Number(double value, char after)
    {
        if (buffer_.size() - used_ < kRoom)
            Flush();
        used_ = static_cast<std::size_t>(
            std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), value).ptr - buffer_.data());
        buffer_[used_++] = after;
    }

private:
    static constexpr std::size_t kRoom = 32;

    void Flush()
    {
        std::fwrite(buffer_.data(), 1, used_, stdout);
        used_ = 0;
    }

    std::array<char, 65536> buffer_{};
    std::size_t used_ = 0;
};

void WritePaths(const geo::Paths &paths, bool longPath, Writer &out)
{
    out.Number(paths.km, '\t');
    if (!longPath) {
        out.Number(paths.bearings ? paths.bearings->az : 0, '\n');
        return;
    }
    out.Number(paths.bearings ? paths.bearings->az : 0, '\t');
    out.Number(paths.bearings ? paths.bearings->baz : 0, '\t');
    out.Number(paths.longPath ? paths.longPath->km : 0, '\t');
    out.Number(paths.longPath ? paths.longPath->az : 0, '\n');
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "all") != 0 && std::strcmp(argv[1], "adif") != 0)) {
        std::fputs("usage: dist_floor all|adif <LINES\n", stderr);
        return 2;
    }
    const bool all = std::strcmp(argv[1], "all") == 0;
    Writer out;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), stdin) != nullptr) {
        char *end = line.data();
        geo::Position from{}, to{};
        from.lon = std::strtod(end, &end);
        from.lat = std::strtod(end, &end);
        to.lon = std::strtod(end, &end);
        to.lat = std::strtod(end, &end);
        const bool longPath = all || std::strchr(end, 'L') != nullptr;
        WritePaths(longPath ? geo::Wgs84Paths(from, to) : geo::Wgs84ShortPath(from, to), longPath, out);
    }
    return 0;
}
