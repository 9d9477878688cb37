// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Requests.h"

#include "cli/Errors.h"
#include "cli/FieldList.h"
#include "cli/Messages.h"
#include "cli/PointOption.h"
#include "core/TypedPosition.h"
#include "geo/Answers.h"
#include "geo/DistanceUnits.h"
#include "geo/Geodesics.h"
#include "geo/LocatorCells.h"
#include "runtime/CheckedMath.h"
#include "runtime/NumberWriter.h"

#include <array>
#include <numeric>
#include <string>

namespace cli {

namespace {

// Turns the fields of one request into one output record: a position into a locator, a locator
// into a position, or two points into a distance. The constructor settles once what holds for
// every request: how decimals are read, which fields are written and in what order, and the --from
// point. Answer then picks the command's method from the options, which are kept by reference and
// so must outlive the object. Input is read and the results are computed before the first value is
// written, so a bad request throws with nothing half done.
constexpr std::array<std::string_view, 1> kEncodeFields{"locator"};
constexpr std::array<std::string_view, 2> kDecodeFields{"lon", "lat"};
constexpr std::array<std::string_view, 2> kDecodeDmFields{"lon_dm", "lat_dm"};
// The numbers are positions in the unit's list of field names, and WriteChosen casts chosen
// indices back to them, so both orders must stay the same.
enum class DistField : std::size_t { Distance, Az, Baz, LpDistance, LpAz, Points };

// Counts from the front of the distance's names: five stop just before Points, one leaves Distance
// alone. A field inserted among the first five shifts what they cover.
constexpr std::size_t kPathFields = 5;
constexpr std::size_t kWindowFields = 1;

// Every field that the command and model give, in their own order.
std::span<const std::string_view> OfferedNames(const Options &options)
{
    switch (options.command) {
    case Command::Encode:
        return kEncodeFields;
    case Command::Decode:
        return options.degreesMinutes ? std::span<const std::string_view>(kDecodeDmFields) : kDecodeFields;
    case Command::Dist:
        break;
    }
    const std::span<const std::string_view> all(UnitOf(options).fields);
    switch (options.model) {
    case Model::Iaru:
        return all;
    case Model::Window:
        return all.first(kWindowFields);
    case Model::Wgs84:
        break;
    }
    return all.first(kPathFields);
}

// Throws unless there are exactly count fields. For too many, the message names the first surplus
// one: with count 1 and three fields, that is fields[1].
void Expect(std::span<const std::string_view> fields, std::size_t count)
{
    if (fields.size() < count)
        throw geo::FieldCountError(geo::Message::MissingField());
    if (fields.size() > count)
        throw geo::FieldCountError(Message::ExtraField(fields[count]));
}

// Degrees and whole minutes, as the window's panels show a decoded corner.
std::string DegreesAndMinutes(double degrees)
{
    return rt::IntToStr(rt::Trunc(degrees)) + ':' + rt::IntToStr(rt::Trunc(core::WholeMinutesOf(degrees)));
}

// The chosen fields of a distance, in the unit's measure: points only on
// the contest's sphere.
void WriteChosen(std::span<const std::size_t> chosen, double kilometres, const geo::Paths &paths, long long points,
                 Output &out)
{
    for (const std::size_t field : chosen) {
        switch (static_cast<DistField>(field)) {
        case DistField::Distance:
            // kilometres is the length of one unit, so with a unit of 1.852 km a path of 185.2 km
            // gives 100.
            out.Number(paths.km / kilometres);
            break;
        case DistField::Az:
            // Bearings and the long path may be absent from the result; Undetermined then stands
            // in for the value, so later values keep their places.
            paths.bearings ? out.Number(paths.bearings->az) : out.Undetermined();
            break;
        case DistField::Baz:
            paths.bearings ? out.Number(paths.bearings->baz) : out.Undetermined();
            break;
        case DistField::LpDistance:
            paths.longPath ? out.Number(paths.longPath->km / kilometres) : out.Undetermined();
            break;
        case DistField::LpAz:
            paths.longPath ? out.Number(paths.longPath->az) : out.Undetermined();
            break;
        case DistField::Points:
            out.Integer(points);
            break;
        }
    }
}

// The window's model and its locator rule read decimals as the window does;
// the geodesics and the exact cells take the double nearest to each.
geo::Notation ModelNotation(const Options &options)
{
    geo::Notation notation = options.notation;
    switch (options.command) {
    case Command::Encode:
        // ExactCell gets the same two settings as Encoded does in Encode; change both together, or
        // decimals may be read for one rule and the cell worked out by the other.
        notation.nearestDouble = geo::ExactCell(options.length, options.exact);
        break;
    case Command::Decode:
        break;
    case Command::Dist:
        notation.nearestDouble = options.model != Model::Window;
        break;
    }
    return notation;
}

// Gives indices into OfferedNames: those --fields asks for, or else all of them in offered order,
// such as 0 to 4 for the Wgs84 model.
std::vector<std::size_t> Chosen(const Options &options)
{
    const std::span<const std::string_view> offered = OfferedNames(options);
    if (options.fields)
        return ChooseFields(*options.fields, offered);
    std::vector<std::size_t> all(offered.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

} // namespace

Requests::Requests(const Options &options)
    : options_(options), notation_(ModelNotation(options)), chosen_(Chosen(options))
{
    const std::span<const std::string_view> offered = OfferedNames(options);
    for (const std::size_t field : chosen_) {
        // These are views, not copies, so the offered names must live as long as this object.
        names_.push_back(offered[field]);
        // Indices 3 and 4 mean the long path for dist only. Encode and decode offer at most two
        // names, so for them the flag stays false.
        longPath_ = longPath_ || field == static_cast<std::size_t>(DistField::LpDistance) ||
                    field == static_cast<std::size_t>(DistField::LpAz);
    }
    if (options.from)
        from_ = ReadPointOption("--from", *options.from, notation_);
}

void Requests::Answer(std::span<const std::string_view> fields, Output &out) const
{
    switch (options_.command) {
    case Command::Encode:
        Encode(fields, out);
        break;
    case Command::Decode:
        Decode(fields, out);
        break;
    case Command::Dist:
        Dist(fields, out);
        break;
    }
    out.EndRecord();
}

void Requests::Encode(std::span<const std::string_view> fields, Output &out) const
{
    // Must come first, as the span's elements are then read without a bounds check.
    Expect(fields, 2);
    const geo::Position position = geo::ReadPosition(fields[0], fields[1], notation_);
    out.Text(geo::Encoded(position, options_.length, options_.exact));
}

void Requests::Decode(std::span<const std::string_view> fields, Output &out) const
{
    Expect(fields, 1);
    const geo::Locator locator = geo::Locator::Read(fields[0]);
    const geo::Position position = options_.point == Corner::Centre ? geo::Centre(locator) : geo::SouthWest(locator);
    if (options_.degreesMinutes) {
        // Both texts are made before either is written, so a failure in the second leaves no half
        // record.
        const std::string lon = DegreesAndMinutes(position.lon);
        const std::string lat = DegreesAndMinutes(position.lat);
        out.Text(lon);
        out.Text(lat);
    } else {
        out.Number(position.lon);
        out.Number(position.lat);
    }
}

void Requests::Dist(std::span<const std::string_view> fields, Output &out) const
{
    const double kilometres = UnitOf(options_).kilometres;
    const bool window = options_.model == Model::Window;
    // In the window's model only TO is read as shifted, FROM never, so the two points are not
    // interchangeable there.
    const core::Reading toReading = window ? core::Reading::ShiftedForDistance : core::Reading::AsTyped;
    // ReadPoint moves next past the fields it takes, so FROM must be read before TO: for a locator
    // and then a position, next goes 0, 1, 3. With --from, TO starts at 0.
    std::size_t next = 0;
    const geo::Point from = from_ ? *from_ : geo::ReadPoint(fields, next, notation_, core::Reading::AsTyped);
    const geo::Point to = geo::ReadPoint(fields, next, notation_, toReading);
    // The right number of fields depends on how the points are written, two to four or, with
    // --from, one or two. So only a surplus is checked here, and a missing field is left to
    // ReadPoint.
    if (next < fields.size())
        throw geo::FieldCountError(Message::ExtraField(fields[next]));
    switch (options_.model) {
    case Model::Window: {
        // This model offers the distance alone, so the empty bearings and long path are not asked
        // for, nor is the 0 passed as points.
        const geo::Paths paths{geo::WindowKm(from, to), {}, {}};
        WriteChosen(chosen_, kilometres, paths, 0, out);
        break;
    }
    case Model::Iaru: {
        const geo::ContestPaths contest = geo::IaruPaths(from.position, to.position);
        WriteChosen(chosen_, kilometres, contest.paths, contest.points, out);
        break;
    }
    case Model::Wgs84: {
        // The long path is computed only if one of its fields was chosen; WriteChosen looks at it
        // for no other field.
        const geo::Paths paths =
            longPath_ ? geo::Wgs84Paths(from.position, to.position) : geo::Wgs84ShortPath(from.position, to.position);
        WriteChosen(chosen_, kilometres, paths, 0, out);
        break;
    }
    }
}

} // namespace cli
