// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/MapCommand.h"

#include "cli/Descriptors.h"
#include "cli/Messages.h"
#include "cli/PointOption.h"
#include "cli/ReplacingFile.h"
#include "cli/Report.h"
#include "cli/Requests.h"
#include "geo/Errors.h"
#include "geo/LocatorCells.h"
#include "geo/Messages.h"
#include "map/Ground.h"
#include "map/MapLog.h"
#include "map/Painter.h"
#include "map/Projection.h"
#include "map/Scene.h"
#include "map/UtcTime.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#ifndef LOCATOR_CLI_GROUND
#error "the build defines where the map's ground lies, from the program's folder"
#endif

namespace cli {

namespace {

// Draws the map command's picture. RunMap turns the parsed options into a map request, picks the
// ground data that fits the scale, builds the scene and paints it to a file or to standard output.
// The small readers check the option values that arrive as text and throw UsageError for a bad
// one. Prepare calls them in an order that matters: the centre may come from the logs, so these
// are read before home is settled, and the radius is checked after that.
constexpr std::size_t kSmallest = 64;
constexpr std::size_t kLargest = 16384;

// Changes A to Z alone, whatever the locale, so that PNG and png name one format.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// --format wins over the file's extension; with neither a format nor a file name, or with - as the
// file, the picture is PNG. For Map.SVG the extension .SVG is lowered to .svg and cut to svg.
map::Format FormatOf(const MapOptions &drawing)
{
    constexpr std::string_view kNames = "svg, png, pdf";
    const auto named = [&](std::string_view name) -> std::optional<map::Format> {
        if (name == "svg")
            return map::Format::Svg;
        if (name == "png")
            return map::Format::Png;
        if (name == "pdf")
            return map::Format::Pdf;
        return std::nullopt;
    };
    if (drawing.format) {
        if (const auto format = named(Lower(*drawing.format)))
            return *format;
        throw UsageError(Message::NoneOf("--format", *drawing.format, kNames));
    }
    if (!drawing.file || *drawing.file == "-")
        return map::Format::Png;
    const std::string extension = Lower(std::filesystem::path(*drawing.file).extension().string());
    // Without an extension there is no dot to cut off; the empty text matches no format and is
    // refused below.
    if (const auto format = named(extension.empty() ? extension : extension.substr(1)))
        return *format;
    throw UsageError(geo::Message::Translated(
        "cannot tell the picture's format from '%s'; name a .svg, .png or .pdf file or give --format",
        {*drawing.file}));
}

int SizeOf(const MapOptions &drawing)
{
    if (!drawing.size)
        return 1000;
    std::size_t size = 0;
    const std::string_view text = *drawing.size;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars can stop early without an error: for 800px it reads 800 and leaves end at the p,
    // so end is checked too.
    if (error != std::errc() || end != text.data() + text.size() || size < kSmallest || size > kLargest)
        throw UsageError(Message::NotFromTo("--size", text, kSmallest, kLargest));
    return static_cast<int>(size);
}

std::optional<double> RadiusOf(const MapOptions &drawing, double rimKm)
{
    if (!drawing.radius)
        return std::nullopt;
    double km = 0;
    const std::string_view text = *drawing.radius;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), km);
    // The range is written as a negation so that NaN, which from_chars can read, is refused too:
    // it fails both comparisons.
    if (error != std::errc() || end != text.data() + text.size() || !(km > 0 && km <= rimKm)) {
        throw UsageError(geo::Message::Translated(
            "--radius '%s': give a distance above 0 and at most %s km, the antipode's", {text, std::to_string(rimKm)}));
    }
    return km;
}

// The time of the title: the greyline's, else SOURCE_DATE_EPOCH's (for
// pictures that a build makes again byte for byte), else now.
std::chrono::sys_seconds Now()
{
    if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        long long seconds = 0;
        const std::string_view text(epoch);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // A value that is empty or not wholly a number is passed over, and the clock decides.
        if (error == std::errc() && end == text.data() + text.size())
            return std::chrono::sys_seconds(std::chrono::seconds(seconds));
    }
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Without the option there is no value, with an empty one it is the present time, and other text
// must be a readable UTC time.
std::optional<std::chrono::sys_seconds> GreylineOf(const MapOptions &drawing)
{
    if (!drawing.greyline)
        return std::nullopt;
    if (drawing.greyline->empty())
        return Now();
    if (const auto time = map::ReadUtc(*drawing.greyline))
        return time;
    throw UsageError(geo::Message::Translated("--greyline='%s' is no time in UTC of the form 2027-03-20T12:00:00Z",
                                              {*drawing.greyline}));
}

std::string ReadWhole(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A file that did not open leaves its stream failed, so this check after the copy still
    // catches it.
    if (!file)
        throw std::runtime_error(geo::Message::Translated("cannot read the map's ground %s", {path.string()}));
    return bytes.str();
}

// The scale chooses the ground file, which is looked up from the program's own folder and not from
// the working directory. If the link cannot be read, read_symlink throws a runtime error that
// RunMap reports.
map::Ground GroundFor(double kmPerPixel)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string name = std::string("ground-") + map::GroundResolution(kmPerPixel) + ".bin";
    const std::filesystem::path path = program.parent_path() / LOCATOR_CLI_GROUND / name;
    return map::ReadGround(ReadWhole(path), path.string());
}

// Writes to standard error because standard output may be carrying the picture. The number drawn
// is passed separately, since Prepare has moved the contacts out of the log by then.
void WriteCounts(const map::LogContacts &log, std::size_t drawn)
{
    using geo::Message::Translated;
    std::cerr << Translated("records read: %s", {std::to_string(log.records)}) << '\n'
              << Translated("contacts drawn: %s", {std::to_string(drawn)}) << '\n'
              << Translated("contacts without a position: %s", {std::to_string(log.withoutPosition)}) << '\n';
    if (log.unreadable > 0)
        std::cerr << Translated("unreadable records: %s", {std::to_string(log.unreadable)}) << '\n';
}

struct Prepared {
    map::MapRequest request;
    map::Format format;
    map::LogContacts log;
};

// Hands the same log to every file's reading, in the order of the command line. Home is empty here
// when --home was not given.
void ReadLogs(const Options &options, const std::optional<geo::Position> &home, map::LogContacts &log)
{
    for (const std::string_view name : options.arguments) {
        DescriptorInput input{std::string(name)};
        map::ReadLog(input, std::string(name), home, log, std::cerr);
    }
}

Prepared Prepare(const Options &options)
{
    geo::Notation notation = options.notation;
    notation.nearestDouble = true;
    Prepared prepared;
    const MapOptions &drawing = options.drawing;
    map::MapRequest &request = prepared.request;
    // What can be checked without the centre is checked before a log is opened.
    prepared.format = FormatOf(drawing);
    request.sizePx = SizeOf(drawing);
    request.grid = drawing.grid;
    request.paths = !drawing.noPaths;
    request.greyline = GreylineOf(drawing);
    request.time = request.greyline.value_or(Now());
    std::optional<geo::Position> home;
    if (options.home)
        home = ReadPointOption("--home", *options.home, notation).position;
    for (const std::string_view text : drawing.targets)
        request.targets.push_back({ReadPointOption("--to", text, notation).position, {}, drawing.longPath, {}});
    ReadLogs(options, home, prepared.log);
    request.log = !options.arguments.empty();
    // --home wins; the logs' own station is only the fallback, which is why the logs are read
    // first.
    if (!home)
        home = prepared.log.firstOwn;
    if (!home) {
        throw UsageError(geo::Message::Translated(
            "a map needs its centre: give --home, or a log whose records name their own station"));
    }
    request.home = *home;
    request.homeName = geo::ExactLocator(*home, 6);
    // The largest radius is the rim's distance as seen from this home, so it cannot be checked
    // before home is known.
    request.radiusKm = RadiusOf(drawing, map::Projection(*home).RimKm());
    request.unit = UnitOf(options);
    // From here on the log in Prepared serves for its counts, no longer for its contacts.
    request.contacts = std::move(prepared.log.contacts);
    request.withoutPosition = prepared.log.withoutPosition;
    return prepared;
}

} // namespace

ExitStatus RunMap(const Options &options, DescriptorOutput &out)
{
    try {
        Prepared prepared = Prepare(options);
        const map::MapRequest &request = prepared.request;
        if (request.log)
            WriteCounts(prepared.log, request.contacts.size());
        const double radiusKm = request.radiusKm.value_or(map::Projection(request.home).RimKm());
        // Without --radius the map reaches the rim. The kilometres that one pixel covers decide
        // which ground file is read.
        const map::Ground ground = GroundFor(radiusKm / map::RimPx(request.sizePx));
        const map::Scene scene = map::BuildScene(request, &ground);
        if (!options.drawing.file || *options.drawing.file == "-") {
            map::Paint(scene, prepared.format, out);
        } else {
            ReplacingFile file{std::string(*options.drawing.file)};
            map::Paint(scene, prepared.format, file.Buffer());
            // Commit comes after the whole picture is painted; an exception from Paint skips it.
            file.Commit();
        }
        // Unreadable records do not stop the drawing: the picture is written, and the status alone
        // tells of them.
        return prepared.log.unreadable > 0 ? kFailure : kAllGood;
    } catch (const WriteFailure &) {
        throw; // told once, where every command's failed write is
    } catch (const UsageError &) {
        // A bad option's value goes on to the caller; the runtime errors caught below are reported
        // here and become status 1.
        throw;
    } catch (const std::runtime_error &error) {
        Report(error.what());
        return kFailure;
    }
}

} // namespace cli
