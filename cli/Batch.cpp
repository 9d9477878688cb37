// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Batch.h"

#include "cli/Fields.h"
#include "cli/LineReader.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "cli/Requests.h"
#include "geo/Errors.h"
#include "runtime/Errors.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {

namespace {

constexpr std::string_view kProgram = "locator-cli: ";

void Report(std::FILE *errors, std::string_view message)
{
    std::string line(kProgram);
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), errors);
}

// The answer, or the message of a request that has none.
std::optional<std::string> Answer(const Requests &requests, const Fields &fields, Output &out)
{
    try {
        if (fields.View().empty())
            throw geo::InputError(Message::EmptyLine());
        requests.Answer(fields.View(), out);
        return std::nullopt;
    } catch (const geo::InputError &error) {
        return error.what();
    } catch (const rt::Error &error) {
        // The window's arithmetic refuses what no finite answer exists for.
        return error.Message();
    }
}

geo::ExitStatus Finish(Output &out, std::FILE *errors, geo::ExitStatus status)
{
    if (!out.Flush()) {
        Report(errors, Message::WriteFailed(std::strerror(errno)));
        return geo::kFailure;
    }
    return status;
}

} // namespace

geo::ExitStatus RunSingle(const Options &options, std::FILE *out, std::FILE *errors)
{
    const Requests requests(options);
    Output output(out, options.format, requests.FieldNames(), options.digits);
    if (options.header)
        output.Header();
    Fields fields;
    for (const std::string_view argument : options.arguments)
        fields.Add(argument);
    const std::optional<std::string> failure = Answer(requests, fields, output);
    if (failure)
        Report(errors, *failure);
    return Finish(output, errors, failure ? geo::kFailure : geo::kAllGood);
}

geo::ExitStatus RunBatch(const Options &options, std::FILE *in, std::FILE *out, std::FILE *errors)
{
    const Requests requests(options);
    Output output(out, options.format, requests.FieldNames(), options.digits);
    if (options.header)
        output.Header();
    LineReader reader(in);
    geo::ExitStatus status = geo::kAllGood;
    std::string_view line;
    for (std::size_t number = 1;; ++number) {
        const LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::End)
            break;
        if (result == LineReader::Result::Failed) {
            Report(errors, Message::ReadFailed(std::strerror(errno)));
            return Finish(output, errors, geo::kFailure);
        }
        const std::optional<std::string> failure = result == LineReader::Result::TooLong
                                                       ? Message::LineTooLong(LineReader::kLongestLine)
                                                       : Answer(requests, Fields(line), output);
        if (!failure)
            continue;
        output.Error(*failure);
        Report(errors, Message::OnLine(number, *failure));
        status = geo::kFailure;
        if (options.strict)
            break;
    }
    return Finish(output, errors, status);
}

} // namespace cli
