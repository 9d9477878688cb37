// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/MapHelper.h"

#include "cli/Report.h"
#include "geo/Messages.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifndef LOCATOR_CLI_MAP_PROGRAM
#error "the build defines where the map's program lies, from locator-cli's folder"
#endif

namespace cli {

// Replaces the running process with the map's program, found from this program's own folder. The
// arguments must come without a program name, since the path is put before them as argv[0]; execv
// also needs the closing null pointer. Code after execv runs only if it failed.
ExitStatus RunMapProgram(std::span<char *const> arguments)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = (self.parent_path() / LOCATOR_CLI_MAP_PROGRAM).lexically_normal().string();
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Kept at once, because building and reporting the message can change errno.
    const int failure = errno;
    if (failure == ENOENT) {
        Report(
            geo::Message::Translated("the map is drawn by %s, which the package locator-cli-map installs", {program}));
    } else {
        Report(geo::Message::Translated("cannot run %s: %s", {program, std::strerror(failure)}));
    }
    return kFailure;
}

} // namespace cli
