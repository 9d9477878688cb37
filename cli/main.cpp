// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"
#include "cli/Batch.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "geo/Errors.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#if !defined(LOCATOR_CLI_VERSION) || !defined(LOCATOR_CLI_LOCALEDIR)
#error "the build defines the version and the installed locale folder"
#endif

namespace {

int UsageFailure(const std::string &message)
{
    std::fprintf(stderr, "locator-cli: %s\n%s\n", message.c_str(), cli::Message::TryHelp().c_str());
    return geo::kUsage;
}

int Run(const cli::Options &options)
{
    switch (options.action) {
    case cli::Action::Help:
        std::fputs(cli::Message::Help().c_str(), stdout);
        return std::fflush(stdout) == 0 ? geo::kAllGood : geo::kFailure;
    case cli::Action::Version:
        std::fputs("locator-cli " LOCATOR_CLI_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? geo::kAllGood : geo::kFailure;
    case cli::Action::Run:
        break;
    }
    if (options.batch) {
        if (!options.arguments.empty())
            throw geo::UsageError(cli::Message::ExtraField(options.arguments.front()));
        return cli::RunBatch(options, stdin, stdout, stderr);
    }
    if (options.arguments.empty())
        throw geo::UsageError(geo::Message::MissingField());
    return cli::RunSingle(options, stdout, stderr);
}

} // namespace

int main(int argc, char **argv)
{
    geo::Message::Initialise(LOCATOR_CLI_LOCALEDIR);
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    try {
        const std::span<char *const> arguments(argv + 1, argc > 0 ? argc - 1 : 0);
        if (!arguments.empty() && std::string_view(arguments.front()) == "adif")
            return cli::RunAdif(arguments.subspan(1));
        return Run(cli::ParseOptions(arguments));
    } catch (const geo::UsageError &error) {
        return UsageFailure(error.what());
    }
}
