// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "../EscapedText.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// Checks, byte for byte, the text that cli::Output writes as Tsv, Csv and Jsonl. Written() sets an
// Output over a string buffer, feeds it one record or one error and hands back what arrived; the
// rows of kRecords pair such input with the exact result. Two tests stand outside the table: one
// changes the process-wide C locale and puts it back, the other writes three headers into one
// buffer. Values are passed in the order of the names below, which Jsonl also shows as keys.
constexpr std::array<std::string_view, 3> kNames{"km", "az", "name"};

// What one record of the three values, or one error, looks like.
std::string Written(cli::Format format, cli::ErrorField field, std::optional<int> digits, double km, double az,
                    std::string_view name, bool error = false)
{
    std::stringbuf written;
    cli::Output out(written, format, kNames, digits, field);
    if (error) {
        // The name doubles as the error message here, while km and az go unused. In Tsv with an
        // error field, "bad" comes out as three empty values followed by the message.
        out.Error(name);
    } else {
        out.Number(km);
        // NaN stands for a value that could not be determined. It is turned into a call of
        // Undetermined(), so Number() is not handed a NaN for az.
        std::isnan(az) ? out.Undetermined() : out.Number(az);
        out.Text(name);
        out.EndRecord();
    }
    // Read while out is still alive, so text held back until its destruction would be missing here
    // and fail the comparison.
    return written.str();
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr auto kTsv = cli::Format::Tsv;
constexpr auto kCsv = cli::Format::Csv;
constexpr auto kJson = cli::Format::Jsonl;
// With Last, a Tsv or Csv record has one more field after its values, empty on success: 1, 2, x
// ends in a tab before the line end.
constexpr auto kBatch = cli::ErrorField::Last;
constexpr auto kSingle = cli::ErrorField::None;

// One case: the arguments for Written() and the text expected back. The rows are filled by
// position, so a changed member order needs every row changed with it.
struct Record {
    // Becomes part of the gtest name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char *name;
    cli::Format format;
    cli::ErrorField field;
    // Without a value, the shortest digits that read back as the same double are expected. With
    // one, that many decimals: 3 turns 43.171360345556536 into 43.171. Ties go to the even digit,
    // so 0 turns 2.5 into 2 and 3.5 into 4.
    std::optional<int> digits;
    double km, az;
    const char *text;
    bool error;
    const char *expected;
};

// Found by gtest through the namespace of Record, so it must stay beside it; without it a failure
// would describe the row by its raw bytes.
void PrintTo(const Record &row, std::ostream *out)
{
    *out << EscapedText(row.expected);
}

// clang-format off
const Record kRecords[] = {
    {"shortest_round_trip", kTsv, kBatch, std::nullopt, 0.1 + 0.2, 1e21, "x", false, "0.30000000000000004\t1000000000000000000000\tx\t\n"},
    {"small_without_exponent", kTsv, kBatch, std::nullopt, 5.767605243908339e-11, 1e-300, "x", false, "0.00000000005767605243908339\t0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001\tx\t\n"},
    {"least_subnormal", kTsv, kBatch, std::nullopt, -4.9406564584124654e-324, 17.0 / 3, "x", false, "-0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000005\t5.666666666666667\tx\t\n"},
    {"most_digits", kTsv, kBatch, 17, 1.0 / 3, 1e300, "x", false, "0.33333333333333331\t1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160.00000000000000000\tx\t\n"},
    {"negative_zero_is_zero", kTsv, kBatch, std::nullopt, -0.0, -0.0, "x", false, "0\t0\tx\t\n"},
    {"fixed_digits", kTsv, kBatch, 3, 43.171360345556536, 2.5, "x", false, "43.171\t2.500\tx\t\n"},
    {"no_digits", kTsv, kBatch, 0, 2.5, 3.5, "x", false, "2\t4\tx\t\n"},
    // An undetermined value is an empty field, as JSON's null, where a reader takes a number or nothing.
    {"undetermined_empty", kTsv, kBatch, std::nullopt, 1, kNone, "x", false, "1\t\tx\t\n"},
    {"csv_undetermined_empty", kCsv, kBatch, std::nullopt, 1, kNone, "x", false, "1,,x,\r\n"},
    // A single request's answer is only its values: no error field, so no tab or comma at the end.
    {"single_tsv_without_error_field", kTsv, kSingle, std::nullopt, 1, 2, "x", false, "1\t2\tx\n"},
    {"single_csv_without_error_field", kCsv, kSingle, std::nullopt, 1, kNone, "x", false, "1,,x\r\n"},
    {"single_json_as_batch", kJson, kSingle, std::nullopt, 1, kNone, "x", false, "{\"km\":1,\"az\":null,\"name\":\"x\"}\n"},
    {"tsv_tab_in_text", kTsv, kBatch, std::nullopt, 1, 2, "a\tb", false, "1\t2\ta b\t\n"},
    {"csv_plain", kCsv, kBatch, std::nullopt, 1, 2, "JO61", false, "1,2,JO61,\r\n"},
    {"csv_quoted", kCsv, kBatch, std::nullopt, 1, 2, "a,\"b\"", false, "1,2,\"a,\"\"b\"\"\",\r\n"},
    {"csv_line_break_quoted", kCsv, kBatch, std::nullopt, 1, 2, "a\nb", false, "1,2,\"a\nb\",\r\n"},
    {"json_keys", kJson, kBatch, std::nullopt, 1.5, kNone, "JO61", false, "{\"km\":1.5,\"az\":null,\"name\":\"JO61\"}\n"},
    {"json_escapes", kJson, kBatch, std::nullopt, 1, 2, "\"\\\x01", false, "{\"km\":1,\"az\":2,\"name\":\"\\\"\\\\\\u0001\"}\n"},
    {"json_keeps_utf8", kJson, kBatch, std::nullopt, 1, 2, "L\xc3\xa4nge", false, "{\"km\":1,\"az\":2,\"name\":\"L\xc3\xa4nge\"}\n"},
    {"json_replaces_bad_bytes", kJson, kBatch, std::nullopt, 1, 2, "\xc3(\xed\xa0\x80", false, "{\"km\":1,\"az\":2,\"name\":\"\\ufffd(\\ufffd\\ufffd\\ufffd\"}\n"},
    {"tsv_error_after_empty_values", kTsv, kBatch, std::nullopt, 0, 0, "bad", true, "\t\t\tbad\n"},
    {"csv_error", kCsv, kBatch, std::nullopt, 0, 0, "'1,5' bad", true, ",,,\"'1,5' bad\"\r\n"},
    {"json_error_alone", kJson, kBatch, std::nullopt, 0, 0, "bad", true, "{\"error\":\"bad\"}\n"},
};
// clang-format on

class Records : public testing::TestWithParam<Record> {};

TEST_P(Records, AreWrittenExactly)
{
    const Record &row = GetParam();
    EXPECT_EQ(Written(row.format, row.field, row.digits, row.km, row.az, row.text, row.error), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Records, testing::ValuesIn(kRecords), [](const auto &info) { return info.param.name; });

TEST(Output, PointWhateverTheLocale)
{
    // A locale with a decimal comma, if the machine has one; C.UTF-8 otherwise
    // still shows that the C library's number formatting is not used.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Stops at the first locale that can be set; a failed setlocale leaves the current one in
    // force.
    for (const char *name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            break;
    // EXPECT and not ASSERT, so that a mismatch still reaches the line that restores the locale
    // for later tests in this process.
    EXPECT_EQ(Written(kTsv, kBatch, std::nullopt, 12.5, 0.25, "x"), "12.5\t0.25\tx\t\n");
    EXPECT_EQ(Written(kTsv, kBatch, 2, 12.5, 0.25, "x"), "12.50\t0.25\tx\t\n");
    std::setlocale(LC_ALL, before.c_str());
}

// A batch's header names the error field; a single request's has none.
TEST(Output, HeaderNamesFieldsAndErrorOfABatch)
{
    // Shared by all three outputs, so the expected text is their headers joined in call order.
    std::stringbuf written;
    cli::Output csv(written, kCsv, kNames, std::nullopt, kBatch);
    csv.Header();
    // Adds nothing to the buffer, as Jsonl records carry the names themselves.
    cli::Output json(written, kJson, kNames, std::nullopt, kBatch);
    json.Header();
    cli::Output single(written, kTsv, kNames, std::nullopt, kSingle);
    single.Header();
    EXPECT_EQ(written.str(), "km,az,name,error\r\nkm\taz\tname\n");
}

} // namespace
