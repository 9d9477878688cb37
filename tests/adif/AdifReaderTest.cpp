// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using adif::AdifProblemKind;
using adif::AdifSegment;

// A segment as text: its closer, its fields as NAME=DATA (with :TYPE, # where
// the length held as bytes), a
// problem with its offset, + where it continues, ~ and the tags without length.
std::string Describe(const AdifSegment &segment)
{
    // Both tables are indexed by the enumerators' numeric values, so their order must match the
    // declarations of the closer and of AdifProblemKind. A new enumerator needs its text at the
    // same place here, or a later index picks the wrong word or reads past the array.
    static const char *closers[] = {"H", "R", "I"};
    static const char *problems[] = {"malformed", "late-eoh", "past-end", "not-closed", "too-long"};
    std::string text = closers[static_cast<int>(segment.closer)];
    // The positions in a field are offsets into the segment's own bytes, not into the whole input.
    // Name and type come as begin and size, the data as begin and end, hence the subtraction
    // below.
    for (const auto &field : segment.fields) {
        text += ' ';
        text += segment.bytes.substr(field.nameBegin, field.nameSize);
        // The type is optional: <CALL:4:S>W1AW becomes CALL:S=W1AW, while <CALL:4>W1AW has a
        // typeSize of 0 and becomes CALL=W1AW without a second colon.
        if (field.typeSize > 0) {
            text += ':';
            text += segment.bytes.substr(field.typeBegin, field.typeSize);
        }
        // In <NAME:5>J\xC3\xB6rg<CALL:1> the data is four characters but five bytes. Five
        // characters would reach into the next tag, so the row expects the byte reading, shown as
        // NAME#=.
        text += field.countedInBytes ? "#=" : "=";
        text += segment.bytes.substr(field.dataBegin, field.dataEnd - field.dataBegin);
    }
    if (segment.problem) {
        text += " !";
        text += problems[static_cast<int>(segment.problem->kind)];
        // Unlike the field positions, this offset counts from the start of the input: in
        // cut_inside_a_tag the first record takes 14 bytes, and the broken tag that opens the
        // second segment is reported at 14.
        text += '@' + std::to_string(segment.problem->offset);
    }
    if (segment.continues)
        text += " +";
    if (segment.tagsWithoutLength > 0)
        text += " ~" + std::to_string(segment.tagsWithoutLength);
    return text;
}

// Runs the reader over the input until Next returns false and gives each segment in Describe's
// notation. Empty input gives an empty list, not one empty segment.
std::vector<std::string> Read(const std::string &input, std::size_t limit = adif::AdifReader::kDefaultRecordLimit)
{
    std::stringbuf buffer(input);
    adif::AdifReader reader(buffer, limit);
    // One segment object serves all calls of Next, so its text and bytes are copied out before the
    // following call fills it again.
    AdifSegment segment;
    std::vector<std::string> described;
    std::string joined;
    while (reader.Next(segment)) {
        described.push_back(Describe(segment));
        joined += segment.bytes;
    }
    // This holds for broken input too: bytes of malformed tags, text between fields and the pieces
    // of an overlong record must all turn up once and in order. Describe leaves free text out, so
    // without this check its loss would go unnoticed.
    EXPECT_EQ(joined, input) << "the segments together are the input";
    return described;
}

// One row: the name appears only in the failure message, and the segments are written as Describe
// prints them, one string for each successful call of Next.
struct Case {
    const char *name;
    std::string input;
    std::vector<std::string> segments;
};

// clang-format off
const Case kCases[] = {
    {"header_with_free_text", "Log\r\n<ADIF_VER:5>3.1.4<EOH>\r\n<CALL:4>W1AW<EOR>\r\n", {"H ADIF_VER=3.1.4", "R CALL=W1AW", "I"}},
    {"header_never_closed", "LoTW report\n<PROGRAMID:4>LoTW\n<APP_LoTW_EOF>\n", {"H PROGRAMID=LoTW ~1"}},
    {"header_starting_with_a_tag", "<adif_ver:5>3.1.4<eoh><call:4>W1AW<eor>", {"H adif_ver=3.1.4", "R call=W1AW"}},
    {"no_header", "<CALL:4>W1AW<EOR><CALL:3>K1A<EOR>", {"R CALL=W1AW", "R CALL=K1A"}},
    {"type_indicators", "<CALL:4:S>W1AW<QSO_DATE:8:d>20240101<EOR>", {"R CALL:S=W1AW QSO_DATE:d=20240101"}},
    {"text_between_fields", "<CALL:4>W1AWxyz <BAND:3>20m\n<EOR>", {"R CALL=W1AW BAND=20m"}},
    {"data_holds_a_tag", "<COMMENT:9><EOR>abcd<CALL:1>X<EOR>", {"R COMMENT=<EOR>abcd CALL=X"}},
    {"zero_length", "<NAME:0><CALL:1>X<EOR>", {"R NAME= CALL=X"}},
    {"leading_zeros", "<CALL:004>W1AW<EOR>", {"R CALL=W1AW"}},
    {"length_counts_characters", "<NAME:4>J\xC3\xB6rg<CALL:1>X<EOR>", {"R NAME=J\xC3\xB6rg CALL=X"}},
    {"byte_count_never_swallows_a_tag", "<NAME:5>J\xC3\xB6rg<CALL:1>X<EOR>", {"R NAME#=J\xC3\xB6rg CALL=X"}},
    {"byte_count_before_a_blank_takes_it", "<NAME:5>J\xC3\xB6rg <CALL:1>X<EOR>", {"R NAME=J\xC3\xB6rg  CALL=X"}},
    {"byte_count_that_cuts_a_character", "<NAME:3>\xC3\xB6\xC3\xB6x<CALL:1>X<EOR>", {"R NAME=\xC3\xB6\xC3\xB6x CALL=X"}},
    {"latin1_bytes_count_once", "<NAME:4>J\xF6rg<CALL:1>X<EOR>", {"R NAME=J\xF6rg CALL=X"}},
    {"four_byte_character", "<NAME:2>\xF0\x9F\x93\xBBx<EOR>", {"R NAME=\xF0\x9F\x93\xBBx"}},
    {"malformed_tag", "<CALL:4>W1AW <BAND:>20m<EOR><CALL:1>X<EOR>", {"R CALL=W1AW !malformed@13", "R CALL=X"}},
    {"tag_without_length", "<CALL:4>W1AW <BAND>20m<EOR><CALL:1>X<EOR>", {"R CALL=W1AW ~1", "R CALL=X"}},
    {"tag_without_length_after_the_records", "<CALL:1>X<EOR>\r\n<APP_LoTW_EOF>\r\n", {"R CALL=X", "I ~1"}},
    {"tag_without_length_in_the_header", "<APP_X><EOH><CALL:1>X<EOR>", {"H ~1", "R CALL=X"}},
    {"tag_without_name", "<:4>W1AW<EOR>", {"R !malformed@0"}},
    {"length_not_a_number", "<CALL:x>W1AW<EOR>", {"R !malformed@0"}},
    {"length_of_19_digits", "<CALL:0000000000000000004>W1AW<EOR>", {"R !malformed@0"}},
    {"late_header_end", "<CALL:1>X<EOR><CALL:1>Y<EOH><EOR>", {"R CALL=X", "R CALL=Y !late-eoh@23"}},
    {"data_past_end", "<CALL:1>X<EOR><NAME:10>Bob", {"R CALL=X", "I NAME=Bob !past-end@23"}},
    {"cut_after_a_field", "<CALL:1>X<EOR><CALL:1>Y", {"R CALL=X", "I CALL=Y !not-closed@23"}},
    {"cut_inside_a_tag", "<CALL:1>X<EOR><CALL:1", {"R CALL=X", "I !malformed@14"}},
    {"trailing_text", "<CALL:1>X<EOR>\r\n\x1A", {"R CALL=X", "I"}},
    {"empty_input", "", {}},
};
// clang-format on

TEST(AdifReader, Segments)
{
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the name tells
    // which row it was.
    for (const auto &c : kCases)
        EXPECT_EQ(Read(c.input), c.segments) << c.name;
}

// Past the limit a record passes through, a piece at a time, to its own <EOR>, and the next one
// is read as usual.
TEST(AdifReader, RecordTooLong)
{
    // This table hides the one of the same name above; its rows are written for the limit of 32
    // bytes passed below.
    const struct {
        const char *name;
        std::string input;
        std::vector<std::string> segments;
    } kCases[] = {
        {"to_its_end",
         "<CALL:1>X<EOR><COMMENT:40>" + std::string(40, 'c') + "<eOr>\n<CALL:1>Y<EOR>",
         {"R CALL=X", "I !too-long@46 +", "I +", "R", "R CALL=Y"}},
        // Fault: an <EOR> in the data ended the record there, and what followed was read as one.
        {"past_an_end_in_its_data",
         "<COMMENT:43>" + std::string(20, 'c') + "<EOR><GRIDSQUARE:4>FN31<EOR>\n<CALL:1>Y<EOR>",
         {"I !too-long@32 +", "I +", "R", "R CALL=Y"}},
        {"utf8_counted_in_bytes",
         "<NAME:30>" + std::string(28, 'n') + "\xC3\xB6<EOR>\n<CALL:1>Y<EOR>",
         {"I !too-long@32 +", "R", "R CALL=Y"}},
    };
    // The problem's offset is the record's start plus the limit. In to_its_end the long record
    // starts at 14, so it is reported at 14 + 32 = 46; in the other rows it starts at 0 and is
    // reported at 32. Only the first piece carries the problem, and the last one closes as R
    // without fields.
    for (const auto &c : kCases)
        EXPECT_EQ(Read(c.input, 32), c.segments) << c.name;
}

} // namespace
