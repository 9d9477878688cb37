// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's own program, which locator-cli map runs with its arguments:
// the same options read by the same table, the same messages and statuses.

#include "adif/Descriptors.h"
#include "cli/MapCommand.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Report.h"
#include "geo/Errors.h"

#include <unistd.h>

#include <span>

#ifndef LOCATOR_CLI_LOCALEDIR
#error "the build defines the installed locale folder"
#endif

int main(int argc, char **argv)
{
    geo::Message::Initialise(LOCATOR_CLI_LOCALEDIR);
    try {
        adif::DescriptorOutput out(STDOUT_FILENO, cli::Message::StandardOutput);
        const cli::Options options = cli::ParseOptions(std::span(argv + 1, argc > 0 ? argc - 1 : 0));
        if (!options.map || options.action != cli::Action::Run)
            throw geo::UsageError(cli::Message::MissingCommand());
        const geo::ExitStatus status = cli::RunMap(options, out);
        out.Flush();
        return status;
    } catch (const geo::UsageError &error) {
        cli::Report(error.what(), cli::Message::TryHelp());
        return geo::kUsage;
    } catch (const adif::WriteFailure &error) {
        cli::Report(error.what());
        return geo::kFailure;
    }
}
