// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Guarded.h"

#include "cli/Messages.h"
#include "cli/Report.h"

#include <unistd.h>

namespace cli {

int Guarded(const std::function<geo::ExitStatus(adif::DescriptorOutput &out)> &run)
{
    try {
        adif::DescriptorOutput out(STDOUT_FILENO, Message::StandardOutput);
        const geo::ExitStatus status = run(out);
        out.Flush();
        return status;
    } catch (const geo::UsageError &error) {
        Report(error.what(), Message::TryHelp());
        return geo::kUsage;
    } catch (const adif::WriteFailure &error) {
        Report(error.what());
        return geo::kFailure;
    }
}

} // namespace cli
