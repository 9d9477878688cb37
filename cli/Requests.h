// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Options.h"
#include "cli/Output.h"
#include "geo/Errors.h"
#include "geo/PositionReader.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

// A point given to an option (--from, --to), read as a request's point is:
// UsageError naming the option where it is none.
geo::Point ReadPointOption(std::string_view option, std::string_view text, const geo::Notation &notation);

// Answers the requests of one command line: encode takes a position (two
// fields), decode a locator (one), dist FROM and TO (a locator or a
// position each; TO alone with --from).
class Requests {
public:
    // UsageError when --from is no point or --fields names no field of the
    // command and model.
    explicit Requests(const Options &options);

    // The names of the values that every answer gives, in order.
    std::span<const std::string_view> FieldNames() const { return names_; }

    // Writes one record; InputError (geo::FieldCountError for the wrong number of
    // fields), with nothing written, for a bad request.
    void Answer(std::span<const std::string_view> fields, Output &out) const;

private:
    void Encode(std::span<const std::string_view> fields, Output &out) const;
    void Decode(std::span<const std::string_view> fields, Output &out) const;
    void Dist(std::span<const std::string_view> fields, Output &out) const;

    const Options &options_;
    geo::Notation notation_;          // the options' notation, read as the model reads decimals
    std::vector<std::size_t> chosen_; // of the command's fields, in the order written
    std::vector<std::string_view> names_;
    bool longPath_ = false;
    std::optional<geo::Point> from_;
};

} // namespace cli
