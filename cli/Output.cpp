// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"

#include "geo/Characters.h"

#include <array>
#include <charconv>

namespace cli {

Output::Output(std::streambuf &out, Format format, std::span<const std::string_view> fields, std::optional<int> digits,
               ErrorField error)
    : out_(out), format_(format), fields_(fields), digits_(digits), error_(error)
{
}

void Output::Header()
{
    if (format_ == Format::Jsonl)
        return; // every record names its keys
    for (const std::string_view field : fields_)
        Text(field);
    if (error_ == ErrorField::Last) {
        BeginValue();
        Raw("error");
    }
    EndRecord();
}

void Output::BeginValue()
{
    if (format_ == Format::Jsonl) {
        Raw(value_ == 0 ? "{\"" : ",\"");
        // Keys are written as they are, so field names must need no escaping in JSON.
        Raw(fields_[value_]);
        Raw("\":");
    } else if (value_ > 0) {
        Raw(format_ == Format::Tsv ? "\t" : ",");
    }
    ++value_;
}

void Output::Quoted(std::string_view text)
{
    if (format_ == Format::Tsv) {
        // Fields are split at blanks on the way in; tabs and breaks in a
        // message would shift columns.
        for (const char c : text)
            line_ += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    } else if (format_ == Format::Csv) {
        if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
            Raw(text);
            return;
        }
        line_ += '"';
        for (const char c : text) {
            if (c == '"')
                line_ += '"';
            line_ += c;
        }
        line_ += '"';
    } else {
        line_ += '"';
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const std::size_t length = geo::Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                Raw("\\ufffd"); // not UTF-8: JSON text must be
                ++i;
                continue;
            }
            if (c == '"' || c == '\\') {
                line_ += '\\';
                line_ += static_cast<char>(c);
            } else if (c < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                Raw("\\u00");
                line_ += kHex[c >> 4];
                line_ += kHex[c & 0xF];
            } else {
                Raw(text.substr(i, length));
            }
            i += length;
        }
        line_ += '"';
    }
}

void Output::Text(std::string_view text)
{
    BeginValue();
    Quoted(text);
}

void Output::Number(double value)
{
    BeginValue();
    // Room for any double in fixed form: a sign and 309 digits before the
    // point, or 324 after it (the least subnormal), or 17 with --precision.
    std::array<char, 400> digits; // to_chars fills what it returns
    if (value == 0)
        value = 0; // negative zero is written "0"
    const auto end = digits_ ? std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, *digits_)
                             : std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    Raw({digits.data(), end.ptr});
}

void Output::Integer(long long value)
{
    BeginValue();
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value);
    Raw({digits.data(), end.ptr});
}

void Output::Undetermined()
{
    BeginValue();
    if (format_ == Format::Jsonl)
        Raw("null");
}

void Output::EndRecord()
{
    if (format_ == Format::Jsonl)
        Raw(value_ == 0 ? "{}" : "}");
    // Every line of a batch holds the header's fields: an answer's error
    // field is there, empty.
    if (format_ != Format::Jsonl && error_ == ErrorField::Last && value_ == fields_.size())
        BeginValue();
    Raw(format_ == Format::Csv ? "\r\n" : "\n");
    value_ = 0;
    // A stream that cannot take it throws (cli/Descriptors.h).
    out_.sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
    line_.clear();
}

void Output::Error(std::string_view message)
{
    if (format_ == Format::Jsonl) {
        Raw("{\"error\":");
        Quoted(message);
        // The key is not among fields_, so BeginValue is passed by; the count of 1 makes EndRecord
        // write only the closing brace.
        value_ = 1;
    } else {
        // Begins each field and leaves it empty: with two fields a CSV record reads ",,message".
        for (std::size_t i = 0; i < fields_.size(); ++i)
            BeginValue();
        Text(message);
    }
    EndRecord();
}

} // namespace cli
