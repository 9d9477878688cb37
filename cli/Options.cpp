// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include "cli/Messages.h"

#include <charconv>

namespace cli {

namespace {

struct Choice {
    std::string_view name;
    int value;
};

template <typename Value, std::size_t N>
Value Choose(std::string_view value, std::string_view option, const Choice (&choices)[N])
{
    for (const Choice &choice : choices) {
        if (choice.name == value)
            return static_cast<Value>(choice.value);
    }
    throw UsageError(Message::BadValue(value, option));
}

constexpr Choice kCommands[] = {{"encode", static_cast<int>(Command::Encode)},
                                {"decode", static_cast<int>(Command::Decode)},
                                {"dist", static_cast<int>(Command::Dist)}};
constexpr Choice kLengths[] = {{"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}, {"10", 10}, {"12", 12}};
constexpr Choice kCorners[] = {{"sw", static_cast<int>(Corner::SouthWest)},
                               {"centre", static_cast<int>(Corner::Centre)},
                               {"center", static_cast<int>(Corner::Centre)}};
constexpr Choice kModels[] = {{"wgs84", static_cast<int>(Model::Wgs84)},
                              {"window", static_cast<int>(Model::Window)},
                              {"iaru", static_cast<int>(Model::Iaru)}};
constexpr Choice kFormats[] = {{"tsv", static_cast<int>(Format::Tsv)},
                               {"csv", static_cast<int>(Format::Csv)},
                               {"jsonl", static_cast<int>(Format::Jsonl)}};

constexpr int kMostDigits = 17;

bool IsNegativeNumber(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

// Which options belong to which command; the output options belong to all.
bool Applies(std::string_view option, const Options &options)
{
    if (option == "-p" || option == "--exact")
        return options.command == Command::Encode;
    if (option == "--point" || option == "--dm")
        return options.command == Command::Decode;
    if (option == "--model")
        return options.command == Command::Dist;
    if (option == "--from")
        return options.command == Command::Dist && options.batch;
    if (option == "--strict")
        return options.batch;
    if (option == "--lat-first" || option == "--comma")
        return options.command != Command::Decode;
    return true;
}

class Parser {
public:
    explicit Parser(std::span<char *const> arguments) : arguments_(arguments) {}

    Options Parse()
    {
        if (!Next())
            throw UsageError(Message::MissingCommand());
        if (Global())
            return options_;
        options_.batch = current_ == "batch";
        if (options_.batch && !Next())
            throw UsageError(Message::MissingCommand());
        if (Global())
            return options_;
        for (const Choice &choice : kCommands) {
            if (choice.name == current_) {
                options_.command = static_cast<Command>(choice.value);
                return Rest();
            }
        }
        throw UsageError(Message::UnknownCommand(current_));
    }

private:
    bool Next()
    {
        if (index_ >= arguments_.size())
            return false;
        current_ = arguments_[index_++];
        return true;
    }

    std::string_view Value()
    {
        const std::string_view option = current_;
        if (!Next())
            throw UsageError(Message::MissingValue(option));
        return current_;
    }

    bool Global()
    {
        if (current_ == "--help")
            options_.action = Action::Help;
        else if (current_ == "--version")
            options_.action = Action::Version;
        return options_.action != Action::Run;
    }

    Options Rest()
    {
        bool optionsEnded = false;
        while (Next()) {
            if (optionsEnded || current_.empty() || current_[0] != '-' || current_ == "-" ||
                IsNegativeNumber(current_)) {
                options_.arguments.push_back(current_);
            } else if (current_ == "--") {
                optionsEnded = true;
            } else if (Global()) {
                return options_;
            } else {
                Option();
            }
        }
        return options_;
    }

    void Option()
    {
        const std::string_view option = current_;
        if (!Known(option))
            throw UsageError(Message::UnknownOption(option));
        if (!Applies(option, options_))
            throw UsageError(Message::OptionNotHere(option, CommandName()));
        if (option == "-p")
            options_.length = static_cast<std::size_t>(Choose<int>(Value(), option, kLengths));
        else if (option == "--exact")
            options_.exact = true;
        else if (option == "--point")
            options_.point = Choose<Corner>(Value(), option, kCorners);
        else if (option == "--dm")
            options_.degreesMinutes = true;
        else if (option == "--model")
            options_.model = Choose<Model>(Value(), option, kModels);
        else if (option == "--from")
            options_.from = Value();
        else if (option == "--lat-first")
            options_.notation.latitudeFirst = true;
        else if (option == "--comma")
            options_.notation.decimalSeparator = ',';
        else if (option == "-o")
            options_.format = Choose<Format>(Value(), option, kFormats);
        else if (option == "-H")
            options_.header = true;
        else if (option == "--precision")
            options_.digits = Digits(Value(), option);
        else
            options_.strict = true;
    }

    static bool Known(std::string_view option)
    {
        for (const std::string_view known : {"-p", "--exact", "--point", "--dm", "--model", "--from", "--lat-first",
                                             "--comma", "-o", "-H", "--precision", "--strict"}) {
            if (option == known)
                return true;
        }
        return false;
    }

    static int Digits(std::string_view value, std::string_view option)
    {
        int digits = -1;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), digits);
        if (error != std::errc() || end != value.data() + value.size() || digits < 0 || digits > kMostDigits)
            throw UsageError(Message::BadValue(value, option));
        return digits;
    }

    std::string_view CommandName() const { return kCommands[static_cast<int>(options_.command)].name; }

    std::span<char *const> arguments_;
    std::size_t index_ = 0;
    std::string_view current_;
    Options options_;
};

} // namespace

Options ParseOptions(std::span<char *const> arguments)
{
    return Parser(arguments).Parse();
}

} // namespace cli
