// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Batch.h"

#include "cli/Fields.h"
#include "cli/Jobs.h"
#include "cli/LineReader.h"
#include "cli/Messages.h"
#include "cli/Output.h"
#include "cli/ParallelLines.h"
#include "cli/Report.h"
#include "cli/Requests.h"
#include "geo/Errors.h"
#include "runtime/Errors.h"

#include <optional>
#include <string>

namespace cli {

namespace {

// The answer, or the message of a request that has none.
std::optional<std::string> Answer(const Requests &requests, const Fields &fields, Output &out)
{
    try {
        // A blank line is refused with a message like any other bad request, not skipped; nullopt
        // is kept for success.
        if (fields.View().empty())
            throw geo::InputError(Message::EmptyLine());
        requests.Answer(fields.View(), out);
        return std::nullopt;
    } catch (const geo::FieldCountError &) {
        // Has to stand ahead of the InputError handler and passes the error on, because the
        // callers differ: AnswerLine makes it the message of one line, RunSingle a UsageError.
        throw;
    } catch (const geo::InputError &error) {
        return error.what();
    } catch (const rt::Error &error) {
        // The window's arithmetic refuses what no finite answer exists for.
        return error.Message();
    }
}

// The answer, or the message, of one line as the input format splits it.
std::optional<std::string> AnswerLine(const Options &options, const Requests &requests, std::string_view line,
                                      Output &out)
{
    Fields fields;
    // Splitting has its own try: a line that cannot be split returns its message here and never
    // reaches the requests.
    try {
        if (options.input == InputFormat::Csv)
            fields.AddCsv(line);
        else
            fields.Add(line);
    } catch (const geo::InputError &error) {
        return error.what();
    }
    try {
        return Answer(requests, fields, out);
    } catch (const geo::FieldCountError &error) {
        return error.what();
    }
}

// Answers the lines of all named inputs in turn, on one thread or several. Run goes through the
// names, File opens one, Lines reads it, Line writes an answer or error record, and Refused
// reports a failure. status_ only ever goes from kAllGood to kFailure, so one bad line or file
// marks the whole run, while stopped_ ends it early.
class Batch {
public:
    // output_ takes its field names from requests_, so requests_ must stay declared before it:
    // members are initialised in the order of their declaration. The options are held by reference
    // and must outlive the batch.
    Batch(const Options &options, DescriptorOutput &out)
        : options_(options), requests_(options),
          output_(out, options.format, requests_.FieldNames(), options.digits, ErrorField::Last), answers_(out)
    {
    }

    ExitStatus Run()
    {
        // Written once for the whole batch, not once for each file.
        if (options_.header)
            output_.Header();
        if (options_.arguments.empty())
            File("-", std::nullopt);
        for (const std::string_view name : options_.arguments) {
            // Set by a refused line under strict, in either way of reading; the files after it are
            // then not opened.
            if (stopped_)
                break;
            File(std::string(name), name == "-" ? Message::StandardInput() : std::string(name));
        }
        return status_;
    }

private:
    // shown: how messages name the file, or nothing where standard input
    // is the only one, unnamed on the command line.
    void File(const std::string &name, const std::optional<std::string> &shown)
    {
        try {
            DescriptorInput input(name);
            input.Tie(answers_);
            Lines(input, shown);
        } catch (const ReadFailure &error) {
            Report(error.what());
            // stopped_ stays as it is, so the next file is still tried after a read failure, even
            // under strict.
            status_ = kFailure;
        }
    }

    void Lines(DescriptorInput &input, const std::optional<std::string> &shown)
    {
        // With more than one job the lines go through ParallelLines and the same Line and Refused
        // as below. Line is const and writes only to the Output it is given; Refused changes
        // status_ without a lock and so must not run on two threads at once.
        if (const std::size_t jobs = JobsOf(options_); jobs > 1) {
            ParallelLines parallel(
                jobs,
                [this](LineReader::Result result, std::string_view line, Output &out) {
                    return Line(result, line, out);
                },
                [this](std::streambuf &records) {
                    // Needs the same settings as output_, or the records would look different
                    // depending on the number of jobs.
                    return Output(records, options_.format, requests_.FieldNames(), options_.digits, ErrorField::Last);
                },
                [this, &shown](std::size_t number, const std::string &failure) {
                    return Refused(shown, number, failure);
                },
                answers_);
            stopped_ = !parallel.Run(input, options_.skipHeader);
            return;
        }
        LineReader reader(input);
        std::string_view line;
        for (std::size_t number = 1;; ++number) {
            const LineReader::Result result = reader.Next(line);
            if (result == LineReader::Result::End)
                return;
            // Skips the first line of each file, before its length or content is looked at. It
            // still counts: the first answered line is then number 2, as an editor shows it.
            if (number == 1 && options_.skipHeader)
                continue;
            const std::optional<std::string> failure = Line(result, line, output_);
            // Line has already put the error record into the output by now, so under strict the
            // offending line is still the last record written.
            if (failure && Refused(shown, number, *failure)) {
                stopped_ = true;
                return;
            }
        }
    }

    // The answer or error record of one line on `out`; the message of a refusal.
    std::optional<std::string> Line(LineReader::Result result, std::string_view line, Output &out) const
    {
        // An overlong line is refused by its result alone; its text is not split or answered.
        std::optional<std::string> failure = result == LineReader::Result::TooLong
                                                 ? Message::LineTooLong(LineReader::kLongestLine)
                                                 : AnswerLine(options_, requests_, line, out);
        if (failure)
            out.Error(*failure);
        return failure;
    }

    // Tells a refused line; true where that stops the batch.
    bool Refused(const std::optional<std::string> &shown, std::size_t number, const std::string &failure)
    {
        Report(shown ? Message::InFileOnLine(*shown, number, failure) : Message::OnLine(number, failure));
        status_ = kFailure;
        return options_.strict;
    }

    const Options &options_;
    const Requests requests_;
    Output output_;
    DescriptorOutput &answers_;
    ExitStatus status_ = kAllGood;
    bool stopped_ = false;
};

} // namespace

ExitStatus RunSingle(const Options &options, DescriptorOutput &out)
{
    // One request needs no error record in the output: a failure is only reported, hence
    // ErrorField::None.
    const Requests requests(options);
    Output output(out, options.format, requests.FieldNames(), options.digits, ErrorField::None);
    if (options.header)
        output.Header();
    std::string request;
    for (const std::string_view argument : options.arguments) {
        // Arguments "A" and "B" become "A B ", exactly what a single quoted argument "A B" gives,
        // so both ways of typing a request are split alike.
        request += argument;
        request += ' ';
    }
    try {
        const std::optional<std::string> failure = Answer(requests, Fields(request), output);
        if (failure)
            Report(*failure);
        return failure ? kFailure : kAllGood;
    } catch (const geo::FieldCountError &error) {
        // A wrong number of fields here comes from the command line itself, so it is a usage
        // error, whereas in a batch it costs just that line.
        throw UsageError(error.what());
    }
}

ExitStatus RunBatch(const Options &options, DescriptorOutput &out)
{
    return Batch(options, out).Run();
}

} // namespace cli
