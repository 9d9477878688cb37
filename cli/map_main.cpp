// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's own program, which locator-cli map runs with its arguments:
// the same options read by the same table, the same messages and statuses.

#include "cli/Descriptors.h"
#include "cli/Guarded.h"
#include "cli/MapCommand.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "geo/Errors.h"
#include "map/Painter.h"

#include <span>

#ifndef LOCATOR_CLI_LOCALEDIR
#error "the build defines the installed locale folder"
#endif

int main(int argc, char **argv)
{
    geo::Message::Initialise(LOCATOR_CLI_LOCALEDIR);
    const std::span<char *const> arguments(argv + 1, argc > 0 ? argc - 1 : 0);
    const int status = cli::Guarded([&](cli::DescriptorOutput &out) {
        const cli::Options options = cli::ParseOptions(arguments);
        if (!options.map || options.action != cli::Action::Run)
            throw cli::UsageError(cli::Message::MissingCommand());
        return cli::RunMap(options, out);
    });
    map::GiveBackFonts();
    return status;
}
