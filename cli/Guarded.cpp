// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Guarded.h"

#include "cli/Messages.h"
#include "cli/Report.h"

#include <unistd.h>

namespace cli {

// Runs a body with a buffer on standard output and turns usage and write errors into exit
// statuses; other exceptions pass to the caller.
int Guarded(const std::function<ExitStatus(DescriptorOutput &out)> &run)
{
    try {
        DescriptorOutput out(STDOUT_FILENO, Message::StandardOutput);
        const ExitStatus status = run(out);
        // Inside the try, since the last bytes may fail only now.
        out.Flush();
        return status;
    } catch (const UsageError &error) {
        Report(error.what(), Message::TryHelp());
        return kUsage;
    } catch (const WriteFailure &error) {
        Report(error.what());
        return kFailure;
    }
}

} // namespace cli
