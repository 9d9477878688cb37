// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Threads change the time, never the answer: a batch of random lines and a
// random ADIF log give the same bytes, messages and status on one thread
// and on several with blocks of a few bytes. The first byte chooses the
// command and its options, the second the threads and the block size; the
// rest is the input, for the batch and for the log alike.

#include "Require.h"
#include "cli/Batch.h"
#include "cli/Descriptors.h"
#include "cli/Options.h"
#include "cli/ParallelLog.h"
#include "cli/StringOutput.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
    std::string output;
    std::string messages;
    int status = 0;
    bool operator==(const Run &) const = default;
};

int MemoryFile(std::string_view bytes)
{
    const int descriptor = memfd_create("threads-fuzzer", 0);
    Require(descriptor >= 0, "a memory file opens");
    Require(write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "it takes the input");
    lseek(descriptor, 0, SEEK_SET);
    return descriptor;
}

std::string Contents(int descriptor)
{
    std::string text(static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
    Require(pread(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()), "it reads back");
    close(descriptor);
    return text;
}

// One batch in this process: its input a file of the command line, its
// messages caught from standard error.
Run Batch(std::vector<std::string> arguments, std::string_view lines, std::size_t jobs)
{
    const int input = MemoryFile(lines);
    arguments.insert(arguments.end(), {"-j", std::to_string(jobs), "/proc/self/fd/" + std::to_string(input)});
    std::vector<char *> argv;
    argv.reserve(arguments.size());
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    const int output = MemoryFile({});
    const int messages = MemoryFile({});
    const int standardError = dup(STDERR_FILENO);
    dup2(messages, STDERR_FILENO);
    Run run;
    {
        cli::DescriptorOutput out(output, "output");
        run.status = cli::RunBatch(cli::ParseOptions(argv), out);
        out.Flush();
    }
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(input);
    run.output = Contents(output);
    // The messages name the file, whose descriptor differs from run to run.
    run.messages = Contents(messages);
    for (std::size_t at = run.messages.find("/proc/self/fd/"); at != std::string::npos;
         at = run.messages.find("/proc/self/fd/", at + 1))
        run.messages.erase(at, run.messages.find(':', at) - at);
    return run;
}

Run Log(std::string_view log, std::size_t jobs, const adif::AdifFillOptions &options)
{
    std::stringbuf input{std::string(log)};
    Run run;
    cli::StringOutput output(run.output);
    std::ostringstream messages;
    const adif::AdifSummary summary = cli::FillLogOnJobs(jobs, input, output, options, messages);
    adif::WriteSummary(summary, messages);
    run.messages = messages.str();
    return run;
}

std::vector<std::string> Arguments(std::uint8_t choice)
{
    static const char *const kCommands[] = {"encode", "decode", "dist"};
    std::vector<std::string> arguments = {"batch", kCommands[choice % 3]};
    if ((choice & 4) != 0)
        arguments.emplace_back("--strict");
    if ((choice & 8) != 0)
        arguments.insert(arguments.end(), {"-i", "csv", "-H"});
    if ((choice & 16) != 0)
        arguments.insert(arguments.end(), {"-o", (choice & 32) != 0 ? "jsonl" : "csv"});
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t choice = data[0];
    const std::size_t jobs = 2 + data[1] % 7;
    const std::string blockBytes = std::to_string(1 + data[1] / 7 % 32);
    const std::string_view input(reinterpret_cast<const char *>(data + 2), size - 2);
    setenv("LOCATOR_CLI_TEST_BLOCK_BYTES", blockBytes.c_str(), 1);
    const std::vector<std::string> arguments = Arguments(choice);
    Require(Batch(arguments, input, 1) == Batch(arguments, input, jobs), "a batch answers as on one thread");
    adif::AdifFillOptions options;
    options.overwrite = (choice & 64) != 0;
    if ((choice & 128) != 0)
        options.home = geo::Position{12.333333333333334, 51.291666666666664};
    Require(Log(input, 1, options) == Log(input, jobs, options), "a log is filled as on one thread");
    return 0;
}
