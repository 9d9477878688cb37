// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Fields.h"

#include "cli/Messages.h"
#include "geo/Characters.h"
#include "geo/Errors.h"
#include "geo/PointText.h"

namespace cli {

using geo::IsBlank;
using geo::Trimmed;

// Splits request text into views, either at blanks or by CSV rules, and gathers them in a fixed
// array. Both ways store through Push, which drops empty fields and, once the array is full,
// further ones. Unquoted fields point into the caller's text and quoted ones into unquoted_, so a
// second AddCsv on the same object would invalidate earlier quoted fields.
void Fields::Push(std::string_view field)
{
    if (!field.empty() && count_ < items_.size())
        items_[count_++] = field;
}

void Fields::Add(std::string_view text)
{
    std::size_t next = 0;
    while (count_ < items_.size()) {
        const std::string_view field = geo::NextField(text, next);
        if (field.empty())
            return;
        Push(field);
    }
}

void Fields::AddCsv(std::string_view line)
{
    unquoted_.clear();
    unquoted_.reserve(line.size()); // the fields point into it: it must not move
    std::size_t i = 0;
    for (;;) {
        const std::size_t start = i;
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i < line.size() && line[i] == '"') {
            const std::size_t from = unquoted_.size();
            for (++i;; ++i) {
                if (i == line.size())
                    throw geo::InputError(Message::CsvQuoteOpen());
                // A quote closes the field unless another follows: "a""b" between commas yields
                // a"b, the first of the pair being skipped below.
                if (line[i] == '"' && (i + 1 == line.size() || line[i + 1] != '"'))
                    break;
                if (line[i] == '"')
                    ++i;
                unquoted_ += line[i];
            }
            ++i;
            while (i < line.size() && IsBlank(line[i]))
                ++i;
            if (i < line.size() && line[i] != ',')
                throw geo::InputError(Message::CsvAfterQuote());
            Push(Trimmed(std::string_view(unquoted_).substr(from)));
        } else {
            // A quote that is not the field's first character gets no special meaning here and
            // stays in the text.
            while (i < line.size() && line[i] != ',')
                ++i;
            Push(Trimmed(line.substr(start, i - start)));
        }
        if (i == line.size())
            return;
        ++i; // the comma
    }
}

} // namespace cli
