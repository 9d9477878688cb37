// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifFill.h"
#include "adif/AdifReader.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace adif {

struct AdifSummary {
    std::uint64_t records = 0;
    std::array<std::uint64_t, kAdifOutcomeCount> outcomes{}; // by AdifOutcome
    std::uint64_t extensionsCut = 0;                         // records, see AdifFill::extensionCut
    std::uint64_t tagsWithoutLength = 0;                     // outside the header
    std::uint64_t Count(AdifOutcome outcome) const { return outcomes[static_cast<std::size_t>(outcome)]; }
    // Records that gained DISTANCE, with or without ANT_AZ.
    std::uint64_t Filled() const { return Count(AdifOutcome::Filled) + Count(AdifOutcome::FilledWithoutBearing); }
};

// The output took fewer bytes than it was given.
class ShortWrite : public std::runtime_error {
public:
    ShortWrite();
};

// Copies the log from `input` to `output` a record at a time, every byte as
// it stands but for the DISTANCE and ANT_AZ fields a record gains. Each
// unreadable record goes out unchanged and gets a line on `errors` with its
// number and byte offset; ShortWrite where the output fails.
AdifSummary FillLog(std::streambuf &input, std::streambuf &output, const AdifFillOptions &options,
                    std::ostream &errors);

// What the reader found wrong, translated, and where a record starts for
// its reader: its first tag, as the messages of unreadable records tell.
std::string ReaderProblem(const AdifProblem &problem);
std::uint64_t RecordOffset(const AdifSegment &segment);
// The steps of FillLog, for a reader that hands records to other threads.
// Which segments it fills, in the order read: records, not the header, the
// text around them, or the rest of a record too long to hold.
class AdifRecords {
public:
    bool Fills(const AdifSegment &segment);

private:
    bool continued_ = false; // the next segment is the rest of an unreadable record
};

// Fills one record, numbered `record` from 1, writes it to `output` and its
// problem to `errors`, and counts its outcome (not the record) in `summary`.
void FillOneRecord(const AdifSegment &segment, std::uint64_t record, const AdifFillOptions &options, AdifFill &fill,
                   std::streambuf &output, std::ostream &errors, AdifSummary &summary);

// All of `bytes` to `output`, or ShortWrite.
void WriteBytes(std::streambuf &output, std::string_view bytes);

// Records read, filled, and left alone by reason, a line each, and what
// was read past: extensions cut to 4 characters, tags without a length.
void WriteSummary(const AdifSummary &summary, std::ostream &errors);

} // namespace adif
