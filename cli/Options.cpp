// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include "cli/Messages.h"
#include "geo/Errors.h"

#include <charconv>
#include <string>

namespace cli {

namespace {

struct Choice {
    std::string_view name;
    int value;
};

template <typename Value, std::size_t N>
Value Choose(std::string_view value, std::string_view option, const Choice (&choices)[N])
{
    std::string names;
    for (const Choice &choice : choices) {
        if (choice.name == value)
            return static_cast<Value>(choice.value);
        names += names.empty() ? "" : ", ";
        names += choice.name;
    }
    throw geo::UsageError(Message::NoneOf(option, value, names));
}

constexpr Choice kCommands[] = {{"encode", static_cast<int>(Command::Encode)},
                                {"decode", static_cast<int>(Command::Decode)},
                                {"dist", static_cast<int>(Command::Dist)}};
constexpr std::string_view kAdifCommand = "adif";
constexpr Choice kLengths[] = {{"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}, {"10", 10}, {"12", 12}};
constexpr Choice kCorners[] = {{"sw", static_cast<int>(Corner::SouthWest)},
                               {"centre", static_cast<int>(Corner::Centre)},
                               {"center", static_cast<int>(Corner::Centre)}};
constexpr Choice kModels[] = {{"wgs84", static_cast<int>(Model::Wgs84)},
                              {"window", static_cast<int>(Model::Window)},
                              {"iaru", static_cast<int>(Model::Iaru)}};
constexpr Choice kInputs[] = {{"tsv", static_cast<int>(InputFormat::Tsv)}, {"csv", static_cast<int>(InputFormat::Csv)}};
constexpr Choice kFormats[] = {{"tsv", static_cast<int>(Format::Tsv)},
                               {"csv", static_cast<int>(Format::Csv)},
                               {"jsonl", static_cast<int>(Format::Jsonl)}};

constexpr std::size_t kMostDigits = 17;
constexpr std::size_t kMostJobs = 1024;

std::size_t WholeNumber(std::string_view value, std::string_view option, std::size_t least, std::size_t most)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < least || number > most)
        throw geo::UsageError(Message::NotFromTo(option, value, least, most));
    return number;
}

int Digits(std::string_view value, std::string_view option)
{
    return static_cast<int>(WholeNumber(value, option, 0, kMostDigits));
}

std::size_t Jobs(std::string_view value, std::string_view option)
{
    return WholeNumber(value, option, 1, kMostJobs);
}

// Where an option applies: a set of these.
enum Where : unsigned {
    kEncode = 1U << 0U,
    kDecode = 1U << 1U,
    kDist = 1U << 2U,
    kAdif = 1U << 3U,
    kBatchOnly = 1U << 4U, // and only in a batch
    kRequests = kEncode | kDecode | kDist,
    kPositions = kEncode | kDist,
    kEverywhere = kRequests | kAdif,
};

struct OptionRow {
    char letter;           // -x, or 0
    std::string_view name; // --name, or empty
    bool takesValue;
    unsigned where;
    void (*apply)(Options &options, std::string_view value, std::string_view option);
};

// clang-format off
constexpr OptionRow kOptions[] = {
    {'h', "help", false, kEverywhere, [](Options &o, std::string_view, std::string_view) { o.action = Action::Help; }},
    {'v', "version", false, kEverywhere, [](Options &o, std::string_view, std::string_view) { o.action = Action::Version; }},
    {'p', "", true, kEncode, [](Options &o, std::string_view v, std::string_view n) { o.length = static_cast<std::size_t>(Choose<int>(v, n, kLengths)); }},
    {0, "exact", false, kEncode, [](Options &o, std::string_view, std::string_view) { o.exact = true; }},
    {0, "point", true, kDecode, [](Options &o, std::string_view v, std::string_view n) { o.point = Choose<Corner>(v, n, kCorners); }},
    {0, "dm", false, kDecode, [](Options &o, std::string_view, std::string_view) { o.degreesMinutes = true; }},
    {0, "model", true, kDist, [](Options &o, std::string_view v, std::string_view n) { o.model = Choose<Model>(v, n, kModels); }},
    {'f', "fields", true, kDist, [](Options &o, std::string_view v, std::string_view) { o.fields = v; }},
    {0, "from", true, kDist | kBatchOnly, [](Options &o, std::string_view v, std::string_view) { o.from = v; }},
    {'f', "fields", true, kDist, [](Options &o, std::string_view v, std::string_view) { o.fields = v; }},
    {0, "lat-first", false, kPositions, [](Options &o, std::string_view, std::string_view) { o.notation.latitudeFirst = true; }},
    {0, "comma", false, kPositions, [](Options &o, std::string_view, std::string_view) { o.notation.decimalSeparator = ','; }},
    {'i', "", true, kRequests | kBatchOnly, [](Options &o, std::string_view v, std::string_view n) { o.input = Choose<InputFormat>(v, n, kInputs); }},
    {'o', "", true, kRequests, [](Options &o, std::string_view v, std::string_view n) { o.format = Choose<Format>(v, n, kFormats); }},
    {'H', "", false, kRequests, [](Options &o, std::string_view, std::string_view) { o.header = true; }},
    {0, "precision", true, kRequests, [](Options &o, std::string_view v, std::string_view n) { o.digits = Digits(v, n); }},
    {0, "strict", false, kRequests | kBatchOnly, [](Options &o, std::string_view, std::string_view) { o.strict = true; }},
    {0, "home", true, kAdif, [](Options &o, std::string_view v, std::string_view) { o.home = v; }},
    {0, "overwrite", false, kAdif, [](Options &o, std::string_view, std::string_view) { o.overwrite = true; }},
    {'j', "jobs", true, kRequests | kBatchOnly | kAdif, [](Options &o, std::string_view v, std::string_view n) { o.jobs = Jobs(v, n); }},
};
// clang-format on

bool IsNegativeNumber(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

unsigned WhereOf(const Options &options)
{
    if (options.adif)
        return kAdif | kBatchOnly; // a stream, as a batch is: -j applies
    constexpr unsigned kByCommand[] = {kEncode, kDecode, kDist};
    return kByCommand[static_cast<std::size_t>(options.command)] | (options.batch ? kBatchOnly : 0U);
}

class Parser {
public:
    explicit Parser(std::span<char *const> arguments) : arguments_(arguments) {}

    Options Parse()
    {
        if (!Next())
            throw geo::UsageError(Message::MissingCommand());
        if (Global())
            return options_;
        if (current_ == kAdifCommand) {
            options_.adif = true;
            return Rest();
        }
        options_.batch = current_ == "batch";
        if (options_.batch && !Next())
            throw geo::UsageError(Message::MissingCommand());
        if (Global())
            return options_;
        for (const Choice &choice : kCommands) {
            if (choice.name == current_) {
                options_.command = static_cast<Command>(choice.value);
                return Rest();
            }
        }
        throw geo::UsageError(Message::UnknownCommand(current_));
    }

private:
    bool Next()
    {
        if (index_ >= arguments_.size())
            return false;
        current_ = arguments_[index_++];
        return true;
    }

    // -h, --help, -v or --version in place of a command.
    bool Global()
    {
        for (const OptionRow &row : std::span(kOptions).first(2))
            if (current_ == std::string("-") + row.letter || current_ == "--" + std::string(row.name))
                row.apply(options_, {}, current_);
        return options_.action != Action::Run;
    }

    Options Rest()
    {
        bool optionsEnded = false;
        while (Next()) {
            if (optionsEnded || current_.size() < 2 || current_[0] != '-' || IsNegativeNumber(current_)) {
                options_.arguments.push_back(current_);
            } else if (current_ == "--") {
                optionsEnded = true;
            } else {
                Option();
                if (options_.action != Action::Run)
                    return options_;
            }
        }
        if (options_.adif && options_.arguments.size() > 2)
            throw geo::UsageError(Message::ExtraField(options_.arguments[2]));
        return options_;
    }

    void Option()
    {
        const bool isLong = current_.starts_with("--");
        const std::size_t equals = isLong ? current_.find('=') : std::string_view::npos;
        const std::string_view name = isLong ? current_.substr(2, equals - 2) : current_.substr(1, 1);
        const std::string_view shown = isLong ? current_.substr(0, equals) : current_.substr(0, 2);
        const OptionRow *row = Find(name, isLong);
        if (row == nullptr)
            throw geo::UsageError(Message::UnknownOption(shown));
        const unsigned where = WhereOf(options_);
        if ((row->where & where & ~unsigned{kBatchOnly}) == 0 || ((row->where & kBatchOnly) > (where & kBatchOnly)))
            throw geo::UsageError(Message::OptionNotHere(shown, CommandName()));
        std::string_view value;
        if (isLong && equals != std::string_view::npos) {
            if (!row->takesValue)
                throw geo::UsageError(Message::TakesNoValue(shown));
            value = current_.substr(equals + 1);
        } else if (!isLong && current_.size() > 2) {
            if (!row->takesValue)
                throw geo::UsageError(Message::UnknownOption(current_));
            value = current_.substr(2);
        } else if (row->takesValue && !Next()) {
            throw geo::UsageError(Message::MissingValue(shown));
        } else if (row->takesValue) {
            value = current_;
        }
        row->apply(options_, value, shown);
    }

    static const OptionRow *Find(std::string_view name, bool isLong)
    {
        for (const OptionRow &row : kOptions)
            if (isLong ? (!name.empty() && row.name == name) : (row.letter != 0 && row.letter == name.front()))
                return &row;
        return nullptr;
    }

    std::string_view CommandName() const
    {
        return options_.adif ? kAdifCommand : kCommands[static_cast<int>(options_.command)].name;
    }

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
