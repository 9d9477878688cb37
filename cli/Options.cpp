// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Options.h"

#include "cli/Errors.h"
#include "cli/Messages.h"
#include "geo/DistanceUnits.h"

#include <charconv>
#include <optional>
#include <string>

namespace cli {

namespace {

// Turns the command line into Options. ParseOptions runs a Parser once over the arguments: the
// first words settle the command and with it the set of options that apply, and each later option
// is looked up in one table whose row stores the value. Fixed words go through Choose and whole
// numbers through WholeNumber, while other values are stored as text for the command to check. The
// first refusal is held back until the end, so that a later help or version option still wins.
template <typename Value> struct Choice {
    std::string_view name;
    Value value;
};

// The match is exact, so SW is not sw. The names are gathered on the way for the refusal: -p with
// 7 runs through the table and reports the choices as "2, 4, 6, 8, 10, 12".
template <typename Value, std::size_t N>
Value Choose(std::string_view value, std::string_view option, const Choice<Value> (&choices)[N])
{
    std::string names;
    for (const Choice<Value> &choice : choices) {
        if (choice.name == value)
            return choice.value;
        names += names.empty() ? "" : ", ";
        names += choice.name;
    }
    throw UsageError(Message::NoneOf(option, value, names));
}

constexpr Choice<std::size_t> kLengths[] = {{"2", 2}, {"4", 4}, {"6", 6}, {"8", 8}, {"10", 10}, {"12", 12}};
// Both spellings of centre lead to the same value, and a refusal lists both.
constexpr Choice<Corner> kCorners[] = {
    {"sw", Corner::SouthWest}, {"centre", Corner::Centre}, {"center", Corner::Centre}};
constexpr Choice<Model> kModels[] = {{"wgs84", Model::Wgs84}, {"window", Model::Window}, {"iaru", Model::Iaru}};
// The names come from the units themselves, so the option takes the same words that the units
// carry.
constexpr Choice<Unit> kUnits[] = {
    {geo::kKilometres.name, Unit::Km}, {geo::kMiles.name, Unit::Mi}, {geo::kNauticalMiles.name, Unit::Nmi}};
constexpr Choice<InputFormat> kInputs[] = {{"tsv", InputFormat::Tsv}, {"csv", InputFormat::Csv}};
constexpr Choice<Format> kFormats[] = {{"tsv", Format::Tsv}, {"csv", Format::Csv}, {"jsonl", Format::Jsonl}};

constexpr std::size_t kMostDigits = 17;
constexpr std::size_t kMostJobs = 1024;

// Takes digits only, with both bounds included. A sign, a blank, an empty value or a number too
// large for size_t makes from_chars fail; for 12x it reads 12, and the check of end refuses the
// rest.
std::size_t WholeNumber(std::string_view value, std::string_view option, std::size_t least, std::size_t most)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < least || number > most)
        throw UsageError(Message::NotFromTo(option, value, least, most));
    return number;
}

// The bound of 17 has been checked before the cast, so the number fits an int.
int Digits(std::string_view value, std::string_view option)
{
    return static_cast<int>(WholeNumber(value, option, 0, kMostDigits));
}

// Starts at 1, so --jobs 0 is refused and does not stand for the default.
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
    kBatchOnly = 1U << 4U,        // and only in a batch
    kInPlaceOfCommand = 1U << 5U, // also alone, before any command
    kMap = 1U << 6U,
    kRequests = kEncode | kDecode | kDist,
    // Without decode and adif: --lat-first and --comma are refused there.
    kPositions = kEncode | kDist | kMap,
    kEverywhere = kRequests | kAdif | kMap,
};

// The commands that answer requests, and the options each takes.
struct CommandRow {
    std::string_view name;
    Command command;
    unsigned where;
};

// adif, map and batch are not in this table because Parse tells them apart earlier; batch adif is
// therefore an unknown command.
constexpr CommandRow kCommands[] = {
    {"encode", Command::Encode, kEncode}, {"decode", Command::Decode, kDecode}, {"dist", Command::Dist, kDist}};
constexpr std::string_view kAdifCommand = "adif";
constexpr std::string_view kMapCommand = "map";
constexpr std::string_view kBatchCommand = "batch";

constexpr int kOptionalValue = 2; // --name or --name=value, never --name value

// One row for each option and meaning. A letter may have two rows if their commands differ: -o is
// the output format for requests but the file for map. apply gets the option as the user wrote it,
// for use in messages.
struct OptionRow {
    char letter;           // -x, or 0
    std::string_view name; // --name, or empty
    int takesValue;        // false, true or kOptionalValue
    unsigned where;
    void (*apply)(Options &options, std::string_view value, std::string_view option);
};

// clang-format off
constexpr OptionRow kOptions[] = {
    {'h', "help", false, kEverywhere | kInPlaceOfCommand, [](Options &o, std::string_view, std::string_view) { o.action = Action::Help; }},
    {'v', "version", false, kEverywhere | kInPlaceOfCommand, [](Options &o, std::string_view, std::string_view) { o.action = Action::Version; }},
    {'p', "", true, kEncode, [](Options &o, std::string_view v, std::string_view n) { o.length = Choose(v, n, kLengths); }},
    {0, "exact", false, kEncode, [](Options &o, std::string_view, std::string_view) { o.exact = true; }},
    {0, "point", true, kDecode, [](Options &o, std::string_view v, std::string_view n) { o.point = Choose(v, n, kCorners); }},
    {0, "dm", false, kDecode, [](Options &o, std::string_view, std::string_view) { o.degreesMinutes = true; }},
    {0, "model", true, kDist, [](Options &o, std::string_view v, std::string_view n) { o.model = Choose(v, n, kModels); }},
    {0, "unit", true, kDist | kMap, [](Options &o, std::string_view v, std::string_view n) { o.unit = Choose(v, n, kUnits); }},
    {'f', "fields", true, kDist, [](Options &o, std::string_view v, std::string_view) { o.fields = v; }},
    {0, "from", true, kDist | kBatchOnly, [](Options &o, std::string_view v, std::string_view) { o.from = v; }},
    {0, "lat-first", false, kPositions, [](Options &o, std::string_view, std::string_view) { o.notation.latitudeFirst = true; }},
    {0, "comma", false, kPositions, [](Options &o, std::string_view, std::string_view) { o.notation.decimalSeparator = ','; }},
    {'i', "", true, kRequests | kBatchOnly, [](Options &o, std::string_view v, std::string_view n) { o.input = Choose(v, n, kInputs); }},
    {0, "skip-header", false, kRequests | kBatchOnly, [](Options &o, std::string_view, std::string_view) { o.skipHeader = true; }},
    {'o', "", true, kRequests, [](Options &o, std::string_view v, std::string_view n) { o.format = Choose(v, n, kFormats); }},
    {'H', "header", false, kRequests, [](Options &o, std::string_view, std::string_view) { o.header = true; }},
    {0, "precision", true, kRequests, [](Options &o, std::string_view v, std::string_view n) { o.digits = Digits(v, n); }},
    {0, "strict", false, kRequests | kBatchOnly, [](Options &o, std::string_view, std::string_view) { o.strict = true; }},
    {0, "home", true, kAdif | kMap, [](Options &o, std::string_view v, std::string_view) { o.home = v; }},
    {0, "to", true, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.targets.push_back(v); }},
    {0, "radius", true, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.radius = v; }},
    {0, "size", true, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.size = v; }},
    {'o', "", true, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.file = v; }},
    {0, "format", true, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.format = v; }},
    {0, "greyline", kOptionalValue, kMap, [](Options &o, std::string_view v, std::string_view) { o.drawing.greyline = v; }},
    {0, "long-path", false, kMap, [](Options &o, std::string_view, std::string_view) { o.drawing.longPath = true; }},
    {0, "no-paths", false, kMap, [](Options &o, std::string_view, std::string_view) { o.drawing.noPaths = true; }},
    {0, "grid", false, kMap, [](Options &o, std::string_view, std::string_view) { o.drawing.grid = true; }},
    {0, "overwrite", false, kAdif, [](Options &o, std::string_view, std::string_view) { o.overwrite = true; }},
    {'j', "jobs", true, kRequests | kBatchOnly | kAdif, [](Options &o, std::string_view v, std::string_view n) { o.jobs = Jobs(v, n); }},
};
// clang-format on

bool IsNegativeNumber(std::string_view argument)
{
    // Only the second character is looked at, so -12.5, -.5 and -,5 are arguments and not options.
    // An option's letter can therefore not be a digit, a point or a comma.
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

// Of two rows of one name, the one for the command (-o of map).
const OptionRow *Find(std::string_view name, bool isLong, unsigned where = 0)
{
    const OptionRow *found = nullptr;
    for (const OptionRow &row : kOptions) {
        // Rows without a long name or a letter must not match an empty name or a zero. For a short
        // option the name needs at least one character, which both callers ensure.
        if (isLong ? (!name.empty() && row.name == name) : (row.letter != 0 && row.letter == name.front())) {
            // kBatchOnly is a condition and not a command, so sharing that bit alone is no match.
            if ((row.where & where & ~unsigned{kBatchOnly}) != 0)
                return &row;
            // The first row of the name is kept although it belongs to another command, so that
            // the caller can say that the option does not apply here instead of calling it
            // unknown.
            found = found != nullptr ? found : &row;
        }
    }
    return found;
}

// Good for one run: index_ only moves forward, and the options are filled in as the arguments go
// by.
class Parser {
public:
    explicit Parser(std::span<char *const> arguments) : arguments_(arguments) {}

    Options Parse()
    {
        if (!Next())
            throw UsageError(Message::MissingCommand());
        if (InPlaceOfCommand())
            return options_;
        if (current_ == kAdifCommand) {
            options_.adif = true;
            command_ = kAdifCommand;
            where_ = kAdif | kBatchOnly; // a stream, as a batch is: -j applies
        } else if (current_ == kMapCommand) {
            options_.map = true;
            command_ = kMapCommand;
            where_ = kMap;
        } else {
            options_.batch = current_ == kBatchCommand;
            if (options_.batch && !Next())
                throw UsageError(Message::MissingCommand());
            // Asked again for the word after batch, so batch --help works as --help does.
            if (InPlaceOfCommand())
                return options_;
            Request();
        }
        Rest();
        return options_;
    }

private:
    // Moves current_ to the next argument; at the end it returns false and leaves current_ as it
    // was.
    bool Next()
    {
        if (index_ >= arguments_.size())
            return false;
        current_ = arguments_[index_++];
        return true;
    }

    // -h, --help, -v or --version in place of a command.
    bool InPlaceOfCommand()
    {
        const OptionRow *row = nullptr;
        if (current_.starts_with("--"))
            row = Find(current_.substr(2), true);
        else if (current_.size() == 2 && current_[0] == '-')
            row = Find(current_.substr(1), false);
        if (row != nullptr && (row->where & kInPlaceOfCommand) != 0)
            row->apply(options_, {}, current_);
        // Only help and version change the action, so true means that the command line is settled
        // and the rest need not be read.
        return options_.action != Action::Run;
    }

    // One of the commands that answer requests; an unknown one is refused
    // once the options have had their say.
    void Request()
    {
        for (const CommandRow &row : kCommands) {
            if (row.name == current_) {
                options_.command = row.command;
                command_ = row.name;
                // Batch adds its bit to the command's own, which opens the options marked as batch
                // only.
                where_ = row.where | (options_.batch ? unsigned{kBatchOnly} : 0U);
                return;
            }
        }
        // where_ stays 0, so later options are mostly refused as well, but this first refusal is
        // the one that is told.
        Refuse(UsageError(Message::UnknownCommand(current_)));
    }

    void Refuse(const UsageError &error)
    {
        // The first refusal stays: later ones may merely follow from it.
        if (!refusal_)
            refusal_ = error;
    }

    void Rest()
    {
        bool optionsEnded = false;
        while (options_.action == Action::Run && Next()) {
            // A lone - is an argument, as is everything after --.
            if (optionsEnded || current_.size() < 2 || current_[0] != '-' || IsNegativeNumber(current_)) {
                options_.arguments.push_back(current_);
            } else if (current_ == "--") {
                optionsEnded = true;
            } else {
                try {
                    Option();
                } catch (const UsageError &error) {
                    // Reading goes on after a refused option. If its value stands apart it is then
                    // taken for an argument, which does no harm as the run ends in the refusal
                    // anyway.
                    Refuse(error);
                }
            }
        }
        // Help and version come before a held refusal: encode --bogus --help shows the help.
        if (options_.action != Action::Run)
            return;
        if (refusal_)
            throw *refusal_;
        // adif takes an input and an output at most; the third argument is the one named.
        if (options_.adif && options_.arguments.size() > 2)
            throw UsageError(Message::ExtraField(options_.arguments[2]));
    }

    void Option()
    {
        const bool isLong = current_.starts_with("--");
        const std::size_t equals = isLong ? current_.find('=') : std::string_view::npos;
        // For --size=500 equals is 6, so the name is the 4 characters size and shown is --size.
        // Without an equals sign the length is still huge, and substr cuts it at the end. For -p6
        // the name is p and shown is -p.
        const std::string_view name = isLong ? current_.substr(2, equals - 2) : current_.substr(1, 1);
        const std::string_view shown = isLong ? current_.substr(0, equals) : current_.substr(0, 2);
        const OptionRow *row = Find(name, isLong, where_);
        if (row == nullptr)
            throw UsageError(Message::UnknownOption(shown));
        // Checked before a value is read, so an option that does not apply never consumes the next
        // argument.
        if (!Applies(*row))
            throw UsageError(Message::OptionNotHere(shown, command_));
        std::string_view value;
        if (isLong && equals != std::string_view::npos) {
            if (!row->takesValue)
                throw UsageError(Message::TakesNoValue(shown));
            value = current_.substr(equals + 1);
        } else if (!isLong && current_.size() > 2) {
            // Short switches cannot be joined: -Hh is refused as a whole.
            if (!row->takesValue)
                throw UsageError(Message::UnknownOption(current_));
            value = current_.substr(2);
        } else if (row->takesValue == kOptionalValue) {
            // The next argument is left alone: in --greyline my.adi the second word is a log. This
            // case must come before the plain test of takesValue, which the 2 would pass too.
            value = {};
        } else if (row->takesValue && !Next()) {
            throw UsageError(Message::MissingValue(shown));
        } else if (row->takesValue) {
            // Next has moved current_ on to the value, whatever it looks like, so a value may
            // begin with a minus sign, as in -o -.
            value = current_;
        }
        row->apply(options_, value, shown);
    }

    // Help and version follow any command, even one that is refused.
    bool Applies(const OptionRow &row) const
    {
        if ((row.where & kInPlaceOfCommand) != 0)
            return true;
        // A common command is needed, and a batch-only row needs a batch as well. For dist --from
        // the bits compare as 16 <= 0 and the option is refused; in batch dist they compare as 16
        // <= 16.
        return (row.where & where_ & ~unsigned{kBatchOnly}) != 0 && (row.where & kBatchOnly) <= (where_ & kBatchOnly);
    }

    std::span<char *const> arguments_;
    // The next argument to read, one past current_.
    std::size_t index_ = 0;
    std::string_view current_;
    std::string_view command_; // as the command line names it
    unsigned where_ = 0;       // which options apply: none for an unknown command
    std::optional<UsageError> refusal_;
    Options options_;
};

} // namespace

// The arguments must start at the command, without the program's name, because the first one is
// taken for the command. Throws UsageError for the first thing refused.
Options ParseOptions(std::span<char *const> arguments)
{
    return Parser(arguments).Parse();
}

// Refers to one of the units defined in geo, not to anything inside options, so the result does
// not depend on how long options lives.
const geo::DistanceUnit &UnitOf(const Options &options)
{
    switch (options.unit) {
    case Unit::Mi:
        return geo::kMiles;
    case Unit::Nmi:
        return geo::kNauticalMiles;
    case Unit::Km:
        break;
    }
    // Reached for kilometres, which leave the switch by their break.
    return geo::kKilometres;
}

} // namespace cli
