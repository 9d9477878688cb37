// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifFill.h"

#include "adif/AdifLocation.h"
#include "adif/AdifStyle.h"
#include "geo/Errors.h"
#include "geo/Messages.h"

#include <array>
#include <charconv>

namespace adif {

namespace {

// The fields the fill reads or writes; each may stand once in a record.
enum Slot { Lat, Lon, MyLat, MyLon, Grid, GridExt, MyGrid, MyGridExt, AntPath, Distance, AntAz, slotCount };
constexpr std::array<std::string_view, slotCount> slotNames = {
    "LAT",      "LON",      "MY_LAT", "MY_LON", "GRIDSQUARE", "GRIDSQUARE_EXT", "MY_GRIDSQUARE", "MY_GRIDSQUARE_EXT",
    "ANT_PATH", "DISTANCE", "ANT_AZ",
};

struct Unreadable {
    std::string problem;
};

class RecordFields {
public:
    explicit RecordFields(const AdifSegment &record) : record_(record)
    {
        for (const auto &field : record.fields) {
            const auto name = record.bytes.substr(field.nameBegin, field.nameSize);
            for (std::size_t slot = 0; slot < slotCount; ++slot) {
                if (SameName(name, slotNames[slot])) {
                    if (slots_[slot] != nullptr) {
                        throw Unreadable{geo::Message::Translated("%s stands twice in the record", {slotNames[slot]})};
                    }
                    slots_[slot] = &field;
                }
            }
        }
    }

    const AdifField *Field(Slot slot) const { return slots_[slot]; }

    // Empty data is no value (ADIF's zero length).
    std::string_view Value(Slot slot) const
    {
        const auto *field = slots_[slot];
        return field == nullptr ? std::string_view()
                                : record_.bytes.substr(field->dataBegin, field->dataEnd - field->dataBegin);
    }
    bool Has(Slot slot) const { return !Value(slot).empty(); }

private:
    const AdifSegment &record_;
    std::array<const AdifField *, slotCount> slots_{};
};

// A reader's InputError becomes the record's problem, led by the fields read.
template <typename Read> auto Named(std::string_view fields, const Read &read)
{
    try {
        return read();
    } catch (const geo::InputError &error) {
        throw Unreadable{std::string(fields) + ": " + error.what()};
    }
}

// Exact LAT/LON first, then the locator with its extension.
std::optional<geo::Position> StationPosition(const RecordFields &fields, Slot lat, Slot lon, Slot grid, Slot ext,
                                             const AdifGeometry &geometry)
{
    if (fields.Has(lat) || fields.Has(lon)) {
        if (!fields.Has(lat) || !fields.Has(lon)) {
            throw Unreadable{geo::Message::Translated("%s and %s go together", {slotNames[lat], slotNames[lon]})};
        }
        const auto lonText = Named(slotNames[lon], [&] { return LocationCoordinate(fields.Value(lon), "EW"); });
        const auto latText = Named(slotNames[lat], [&] { return LocationCoordinate(fields.Value(lat), "NS"); });
        const auto both = std::string(slotNames[lat]) + ", " + std::string(slotNames[lon]);
        return Named(both, [&] { return geometry.position(lonText, latText); });
    }
    if (fields.Has(ext) && fields.Value(grid).size() != 8) {
        throw Unreadable{geo::Message::Translated("%s needs an 8-character %s", {slotNames[ext], slotNames[grid]})};
    }
    if (!fields.Has(grid)) {
        return std::nullopt;
    }
    const auto locator = std::string(fields.Value(grid)) + std::string(fields.Value(ext));
    return Named(fields.Has(ext) ? std::string(slotNames[grid]) + ", " + std::string(slotNames[ext]) : slotNames[grid],
                 [&] { return geometry.locatorCentre(locator); });
}

enum class Path { Short, Long, Other };

Path ReadPath(std::string_view value)
{
    if (value.empty() || SameName(value, "S")) {
        return Path::Short;
    }
    if (SameName(value, "L")) {
        return Path::Long;
    }
    if (SameName(value, "G") || SameName(value, "O")) {
        return Path::Other;
    }
    throw Unreadable{geo::Message::Translated("ANT_PATH is none of S, L, G, O")};
}

struct Values {
    std::optional<std::string> km;
    std::optional<std::string> az;
};

AdifFill Edits(const AdifSegment &record, const RecordFields &fields, const Values &values, AdifOutcome outcome)
{
    AdifFill fill{outcome, {}, {}};
    const AdifStyle style(record);
    std::string inserted;
    const auto put = [&](Slot slot, const std::optional<std::string> &value) {
        if (!value) {
            return;
        }
        if (const auto *field = fields.Field(slot)) {
            fill.edits.push_back({field->tag, field->dataEnd, style.Replacement(*field, *value)});
        } else {
            inserted += style.Separator();
            inserted += style.NewField(slotNames[slot], *value);
        }
    };
    put(Distance, values.km);
    put(AntAz, values.az);
    if (!inserted.empty()) {
        const auto at = record.fields.back().dataEnd;
        fill.edits.push_back({at, at, inserted});
    }
    return fill;
}

AdifFill Fill(const AdifSegment &record, const AdifFillOptions &options, const AdifGeometry &geometry)
{
    const RecordFields fields(record);
    const bool wantKm = options.overwrite || !fields.Has(Distance);
    const bool wantAz = options.overwrite || !fields.Has(AntAz);
    if (!wantKm && !wantAz) {
        return {AdifOutcome::AlreadyFilled, {}, {}};
    }
    const auto path = ReadPath(fields.Value(AntPath));
    if (path == Path::Other) {
        return {AdifOutcome::OtherPath, {}, {}};
    }
    const auto contacted = StationPosition(fields, Lat, Lon, Grid, GridExt, geometry);
    auto own = StationPosition(fields, MyLat, MyLon, MyGrid, MyGridExt, geometry);
    if (!own) {
        own = options.home;
    }
    if (!contacted) {
        return {AdifOutcome::NoContactPosition, {}, {}};
    }
    if (!own) {
        return {AdifOutcome::NoOwnPosition, {}, {}};
    }
    const auto paths = geometry.paths(*own, *contacted, path == Path::Long);
    Values values;
    auto outcome = AdifOutcome::Filled;
    if (path == Path::Long) {
        if (!paths.longPath) {
            return {AdifOutcome::NoLongPath, {}, {}};
        }
        values = {DistanceText(paths.longPath->km), BearingText(paths.longPath->az)};
    } else {
        values.km = DistanceText(paths.km);
        if (paths.bearings) {
            values.az = BearingText(paths.bearings->az);
        } else {
            outcome = AdifOutcome::FilledWithoutBearing;
        }
    }
    if (!wantKm) {
        values.km.reset();
    }
    if (!wantAz) {
        values.az.reset();
    }
    if (!values.km && !values.az) {
        return {AdifOutcome::NoBearing, {}, {}};
    }
    return Edits(record, fields, values, outcome);
}

std::string Fixed(double value, int decimals)
{
    std::array<char, 32> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return {text.data(), result.ptr};
}

} // namespace

AdifFill FillRecord(const AdifSegment &record, const AdifFillOptions &options, const AdifGeometry &geometry)
{
    try {
        return Fill(record, options, geometry);
    } catch (const Unreadable &unreadable) {
        return {AdifOutcome::Unreadable, {}, unreadable.problem};
    }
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
