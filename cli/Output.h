// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>

// One record per request in one of three formats:
//   tsv    fields separated by tabs, lines ended by LF
//   csv    RFC 4180: commas, fields with a comma, quote or line break quoted,
//          quotes doubled, lines ended by CR LF
//   jsonl  one JSON object a line, keys the field names
// A batch's records end in the field `error`, so that a refused line keeps
// its place: empty in an answer, the message in the record of a refused
// request, whose value fields are empty (in JSON an answer has no error
// key, and a refusal only the error key). A single request, refused on
// standard error alone, writes only its values. A value that cannot be told
// (a bearing between identical points) is an empty field, in JSON null, as
// a reader of numbers takes a missing one. Numbers are written with a point
// in every locale and never with an exponent: the shortest fixed-point text
// that reads back as the same double, or a fixed number of digits after the
// point.

namespace cli {

enum class Format { Tsv, Csv, Jsonl };
enum class ErrorField { None, Last };

class Output {
public:
    // fields: the names of the values of every record, in order; digits:
    // the fixed digits after the point, or nothing for the shortest form.
    // Each record goes to `out` whole, once it ends.
    Output(std::streambuf &out, Format format, std::span<const std::string_view> fields, std::optional<int> digits,
           ErrorField error);

    // The field names, and `error` where records end in it; nothing in JSON,
    // whose records name their keys.
    void Header();

    // The values of one record, in the order of the fields.
    void Text(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Undetermined();
    void EndRecord();

    // A refused request's record; only where records end in `error`.
    void Error(std::string_view message);

private:
    void BeginValue();
    void Quoted(std::string_view text);
    void Raw(std::string_view text) { line_.append(text); }

    std::streambuf &out_;
    Format format_;
    std::span<const std::string_view> fields_;
    std::optional<int> digits_;
    ErrorField error_;
    std::size_t value_ = 0;
    std::string line_;
};

} // namespace cli
