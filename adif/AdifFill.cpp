// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifFill.h"

#include "adif/AdifLocation.h"
#include "adif/AdifStyle.h"
#include "geo/Errors.h"
#include "geo/Geodesics.h"
#include "geo/LocatorCells.h"
#include "geo/Messages.h"
#include "geo/PositionReader.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace adif {

namespace {

// The fields the fill reads or writes; each may stand once in a record.
enum Slot { kLat, kLon, kMyLat, kMyLon, kGrid, kGridExt, kMyGrid, kMyGridExt, kAntPath, kDistance, kAntAz, kSlotCount };
constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
    "LAT",      "LON",      "MY_LAT", "MY_LON", "GRIDSQUARE", "GRIDSQUARE_EXT", "MY_GRIDSQUARE", "MY_GRIDSQUARE_EXT",
    "ANT_PATH", "DISTANCE", "ANT_AZ",
};

// ADIF 3.1.5: of a longer GRIDSQUARE_EXT, an importer ignores what lies beyond.
constexpr std::size_t kExtensionLimit = 4;

class RecordFields {
public:
    explicit RecordFields(const AdifSegment &record) : record_(record)
    {
        for (const auto &field : record.fields) {
            const auto name = record.bytes.substr(field.nameBegin, field.nameSize);
            for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
                if (SameName(name, kSlotNames[slot])) {
                    if (slots_[slot] != nullptr) {
                        throw geo::InputError(
                            geo::Message::Translated("%s stands twice in the record", {kSlotNames[slot]}));
                    }
                    slots_[slot] = &field;
                }
            }
        }
    }

    const AdifField *Field(Slot slot) const { return slots_[slot]; }

    // Empty data, or only blanks, is no value (ADIF's zero length).
    std::string_view Value(Slot slot) const
    {
        const auto *field = slots_[slot];
        if (field == nullptr)
            return {};
        const auto value = record_.bytes.substr(field->dataBegin, field->dataEnd - field->dataBegin);
        return IsBlank(value) ? std::string_view() : value;
    }
    bool Has(Slot slot) const { return !Value(slot).empty(); }

private:
    const AdifSegment &record_;
    std::array<const AdifField *, kSlotCount> slots_{};
};

// A reader's InputError, led by the names of the fields it read.
template <typename Read> auto Named(std::string_view fields, const Read &read)
{
    try {
        return read();
    } catch (const geo::InputError &error) {
        throw geo::InputError(geo::Message::Translated("%s: %s", {fields, geo::Message::Whole{error.what()}}));
    }
}

std::string NameList(Slot first, Slot second)
{
    return std::string(kSlotNames[first]) + ", " + std::string(kSlotNames[second]);
}

// Exact LAT/LON first, then the locator with its extension.
std::optional<geo::Position> StationPosition(const RecordFields &fields, Slot lat, Slot lon, Slot grid, Slot ext,
                                             bool &extensionCut)
{
    if (fields.Has(lat) || fields.Has(lon)) {
        if (!fields.Has(lat) || !fields.Has(lon)) {
            throw geo::InputError(
                geo::Message::Translated("%s and %s go together", {kSlotNames[lat], kSlotNames[lon]}));
        }
        const auto readLon = [&] { return LocationCoordinate(fields.Value(lon), "EW"); };
        const auto readLat = [&] { return LocationCoordinate(fields.Value(lat), "NS"); };
        const auto lonText = Named(kSlotNames[lon], readLon);
        const auto latText = Named(kSlotNames[lat], readLat);
        return Named(NameList(lat, lon), [&] { return geo::ReadPosition(lonText, latText, geo::Notation{}); });
    }
    if (fields.Has(ext) && fields.Value(grid).size() != 8) {
        throw geo::InputError(
            geo::Message::Translated("%s needs an 8-character %s", {kSlotNames[ext], kSlotNames[grid]}));
    }
    if (!fields.Has(grid))
        return std::nullopt;
    if (!fields.Has(ext))
        return Named(kSlotNames[grid], [&] { return geo::Centre(geo::Locator::Read(fields.Value(grid))); });
    const auto extension = fields.Value(ext);
    extensionCut = extensionCut || extension.size() > kExtensionLimit;
    const auto locator = std::string(fields.Value(grid)) + std::string(extension.substr(0, kExtensionLimit));
    return Named(NameList(grid, ext), [&] { return geo::Centre(geo::Locator::Read(locator)); });
}

using Path = RecordStations::Path;

Path ReadPath(std::string_view value)
{
    if (value.empty() || SameName(value, "S"))
        return Path::Short;
    if (SameName(value, "L"))
        return Path::Long;
    if (SameName(value, "G") || SameName(value, "O"))
        return Path::Other;
    throw geo::InputError(geo::Message::Translated("ANT_PATH is none of S, L, G, O"));
}

struct Values {
    std::optional<std::string> km;
    std::optional<std::string> az;
};

// Where a field's reach ends: past every byte that it reads, whether its
// length counts bytes or characters.
std::size_t Reach(const AdifSegment &record, const AdifField &field)
{
    return field.countedInBytes ? CharactersEnd(record.bytes, field.dataBegin, field.length) : field.dataEnd;
}

// Where added fields go so that no field reads differently, counting its
// length in bytes or in characters: after the last field that no such
// reading of it or of a field before it runs past, each led by the
// record's separator; where there is none, before the first field, with
// nothing between.
struct Insertion {
    std::size_t at;
    bool afterField;
};

Insertion InsertionPoint(const AdifSegment &record)
{
    Insertion insertion{record.fields.front().tag, false};
    std::size_t reach = 0;
    for (const auto &field : record.fields) {
        reach = std::max(reach, Reach(record, field));
        if (reach <= field.dataEnd)
            insertion = {field.dataEnd, true};
    }
    return insertion;
}

// Whether a field before this one reads on past the "<NAME:" that a
// replacement keeps, counting its length in bytes or in characters.
bool ReadIntoBy(const AdifSegment &record, const AdifField &replaced)
{
    const auto kept = replaced.tag + 1 + replaced.nameSize + 1;
    return std::any_of(record.fields.begin(), record.fields.end(),
                       [&](const AdifField &field) { return field.tag < replaced.tag && Reach(record, field) > kept; });
}

void Edit(AdifFill &fill, const AdifSegment &record, const RecordFields &fields, const Values &values)
{
    for (const auto &[slot, value] : {std::pair{kDistance, &values.km}, std::pair{kAntAz, &values.az}}) {
        if (*value && fields.Field(slot) != nullptr && ReadIntoBy(record, *fields.Field(slot))) {
            fill.outcome = AdifOutcome::InsideAnotherField;
            return;
        }
    }
    const AdifStyle style(record);
    const auto insertion = InsertionPoint(record);
    std::optional<AdifEdit> inserted; // the added fields, one after the other
    const auto put = [&](Slot slot, const std::optional<std::string> &value) {
        if (!value)
            return;
        const auto begin = fill.text.size();
        if (const auto *field = fields.Field(slot)) {
            style.AppendReplacement(fill.text, *field, *value);
            fill.edits.push_back({field->tag, field->dataEnd, begin, fill.text.size()});
            return;
        }
        if (insertion.afterField)
            fill.text += style.Separator();
        style.AppendNewField(fill.text, kSlotNames[slot], *value);
        if (!inserted)
            inserted = AdifEdit{insertion.at, insertion.at, begin, begin};
        inserted->textEnd = fill.text.size();
    };
    put(kDistance, values.km);
    put(kAntAz, values.az);
    if (inserted)
        fill.edits.push_back(*inserted);
    // The fields stand in any order; an insertion goes before a field replaced at the same place.
    std::sort(fill.edits.begin(), fill.edits.end(), [](const AdifEdit &a, const AdifEdit &b) {
        return a.begin != b.begin ? a.begin < b.begin : a.end < b.end;
    });
}

struct Pair {
    std::optional<geo::Position> own;
    std::optional<geo::Position> contacted;
};

Pair Stations(const RecordFields &fields, const std::optional<geo::Position> &home, bool &extensionCut)
{
    Pair pair;
    pair.contacted = StationPosition(fields, kLat, kLon, kGrid, kGridExt, extensionCut);
    pair.own = StationPosition(fields, kMyLat, kMyLon, kMyGrid, kMyGridExt, extensionCut);
    if (!pair.own)
        pair.own = home;
    return pair;
}

void Fill(AdifFill &fill, const AdifSegment &record, const AdifFillOptions &options)
{
    const RecordFields fields(record);
    const bool wantKm = options.overwrite || !fields.Has(kDistance);
    const bool wantAz = options.overwrite || !fields.Has(kAntAz);
    if (!wantKm && !wantAz) {
        fill.outcome = AdifOutcome::AlreadyFilled;
        return;
    }
    const auto path = ReadPath(fields.Value(kAntPath));
    if (path == Path::Other) {
        fill.outcome = AdifOutcome::OtherPath;
        return;
    }
    const auto [own, contacted] = Stations(fields, options.home, fill.extensionCut);
    if (!contacted || !own) {
        fill.outcome = !contacted ? AdifOutcome::NoContactPosition : AdifOutcome::NoOwnPosition;
        return;
    }
    // The long path only where asked for: it costs about as much as the short one again.
    const auto paths = path == Path::Long ? geo::Wgs84Paths(*own, *contacted) : geo::Wgs84ShortPath(*own, *contacted);
    Values values;
    fill.outcome = AdifOutcome::Filled;
    if (path == Path::Long) {
        if (!paths.longPath) {
            fill.outcome = AdifOutcome::NoLongPath;
            return;
        }
        values = {DistanceText(paths.longPath->km), BearingText(paths.longPath->az)};
    } else {
        values.km = DistanceText(paths.km);
        if (paths.bearings)
            values.az = BearingText(paths.bearings->az);
        else
            fill.outcome = AdifOutcome::FilledWithoutBearing;
    }
    if (!wantKm)
        values.km.reset();
    if (!wantAz)
        values.az.reset();
    if (!values.km && !values.az) {
        fill.outcome = AdifOutcome::NoBearing;
        return;
    }
    Edit(fill, record, fields, values);
}

std::string Fixed(double value, int decimals)
{
    std::array<char, 32> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return {text.data(), result.ptr};
}

} // namespace

void FillRecord(const AdifSegment &record, const AdifFillOptions &options, AdifFill &fill)
{
    fill.edits.clear();
    fill.text.clear();
    fill.problem.clear();
    fill.extensionCut = false;
    try {
        Fill(fill, record, options);
    } catch (const geo::InputError &error) {
        fill.outcome = AdifOutcome::Unreadable;
        fill.edits.clear();
        fill.problem = error.what();
    }
}

RecordStations ReadStations(const AdifSegment &record, const std::optional<geo::Position> &home)
{
    const RecordFields fields(record);
    RecordStations stations;
    stations.path = ReadPath(fields.Value(kAntPath));
    const auto [own, contacted] = Stations(fields, home, stations.extensionCut);
    stations.own = own;
    stations.contacted = contacted;
    return stations;
}

std::string DistanceText(double km)
{
    return Fixed(km, 3);
}

// A bearing just below 360 that rounds up is north.
std::string BearingText(double degrees)
{
    auto text = Fixed(degrees, 2);
    return text == "360.00" ? "0.00" : text;
}

} // namespace adif
