// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A reader that only finds the records of an ADIF log on standard input:
// it follows the tags and their lengths, skips every value, and prints how
// many records end in <EOR>. The floor of any reader of the same bytes.

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

int main()
{
    std::string log;
    std::array<char, 65536> block{};
    for (std::size_t got = 0; (got = std::fread(block.data(), 1, block.size(), stdin)) > 0;)
        log.append(block.data(), got);
    long records = 0;
    for (std::size_t at = log.find('<'); at != std::string::npos; at = log.find('<', at)) {
        const std::size_t close = log.find('>', at);
        if (close == std::string::npos)
            break;
        const std::size_t colon = log.find(':', at);
        std::size_t length = 0;
        if (colon < close)
            for (std::size_t i = colon + 1; i < close && std::isdigit(static_cast<unsigned char>(log[i])) != 0; ++i)
                length = length * 10 + static_cast<std::size_t>(log[i] - '0');
        else if (close - at == 4 && strncasecmp(log.data() + at + 1, "EOR", 3) == 0)
            ++records;
        at = close + 1 + length;
    }
    std::printf("%ld\n", records);
    return 0;
}
