// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"
#include "cli/Batch.h"
#include "cli/Errors.h"
#include "cli/Guarded.h"
#include "cli/MapHelper.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "geo/Errors.h"

#include <span>
#include <string>
#include <string_view>

#if !defined(LOCATOR_CLI_VERSION) || !defined(LOCATOR_CLI_LOCALEDIR)
#error "the build defines the version and the installed locale folder"
#endif

namespace {

// Starts the program: main prepares the messages and arguments, then parses the options and
// carries out the action inside Guarded. Run answers help and version first, then tries ADIF, map
// and batch in that order, and otherwise answers the single request given in the arguments.
cli::ExitStatus Run(const cli::Options &options, cli::DescriptorOutput &out, std::span<char *const> arguments)
{
    switch (options.action) {
    case cli::Action::Help: {
        const std::string help = cli::Message::Help();
        out.sputn(help.data(), static_cast<std::streamsize>(help.size()));
        return cli::kAllGood;
    }
    case cli::Action::Version: {
        constexpr std::string_view kVersion = "locator-cli " LOCATOR_CLI_VERSION "\n";
        out.sputn(kVersion.data(), static_cast<std::streamsize>(kVersion.size()));
        return cli::kAllGood;
    }
    case cli::Action::Run:
        break;
    }
    if (options.adif)
        return cli::RunAdif(options, out);
    // The map's program parses the options again itself, so it gets the arguments as they came.
    if (options.map)
        return cli::RunMapProgram(arguments);
    if (options.batch)
        return cli::RunBatch(options, out);
    if (options.arguments.empty())
        throw cli::UsageError(geo::Message::MissingField());
    return cli::RunSingle(options, out);
}

} // namespace

int main(int argc, char **argv)
{
    geo::Message::Initialise(LOCATOR_CLI_LOCALEDIR);
    // Leaves out the program's name. With argc 0 the length is 0, where argc - 1 would become a
    // huge unsigned number.
    const std::span<char *const> arguments(argv + 1, argc > 0 ? argc - 1 : 0);
    return cli::Guarded([&](cli::DescriptorOutput &out) { return Run(cli::ParseOptions(arguments), out, arguments); });
}
