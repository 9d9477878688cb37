// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberReader.h"

#include "runtime/CheckedMath.h"
#include "runtime/DecimalSeparator.h"
#include "runtime/Errors.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
// Reads a number typed with a given decimal separator. Normalise checks the grammar with a Scanner
// and rewrites the text with a point, and the two converters hand that form to the library's
// parsers. StrToFloat gives the extended value, StrToDouble the double, falling back on StrToFloat
// when the double's range is left. Text that breaks the grammar raises ConversionError with the
// text as typed.
inline namespace LOCATOR_ARITHMETIC {

namespace {

// Walks forward over a text it does not own, so the text must outlive the scanner and the views it
// hands out.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool take(char c)
    {
        if (done() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    // The sign at the position, if any, taken.
    std::string_view takeSign() { return take('+') || take('-') ? text_.substr(pos_ - 1, 1) : std::string_view{}; }

    // The run of digits at the position, taken.
    std::string_view takeDigits()
    {
        const std::size_t start = pos_;
        while (!done() && text_[pos_] >= '0' && text_[pos_] <= '9')
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void skipBlanks()
    {
        while (take(' ')) {
        }
    }

    bool done() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Rewrites the text into the C locale's form, or nothing when
// it breaks the grammar.
std::optional<std::string> Normalise(std::string_view text, char separator)
{
    Scanner scanner(text);
    scanner.skipBlanks();
    const std::string_view sign = scanner.takeSign();
    const std::string_view whole = scanner.takeDigits();
    const bool hasSeparator = scanner.take(separator);
    const std::string_view fraction = hasSeparator ? scanner.takeDigits() : std::string_view{};
    // A separator alone counts as zero, so "," becomes "0.", while an empty text, a bare sign or
    // "e5" is refused.
    if (whole.empty() && fraction.empty() && !hasSeparator)
        return std::nullopt;
    std::string_view exponentSign, exponent;
    if (scanner.take('e') || scanner.take('E')) {
        exponentSign = scanner.takeSign();
        exponent = scanner.takeDigits();
    }
    scanner.skipBlanks();
    // Whatever is left over breaks the grammar, such as a second separator or a NUL; the result
    // therefore holds no NUL and is complete as a C string.
    if (!scanner.done())
        return std::nullopt;
    std::string out;
    out.reserve(text.size() + 2);
    // With ',' as separator, " -,5e3 " becomes "-0.5e3".
    out.append(sign).append(whole.empty() ? "0" : whole).append(1, '.').append(fraction);
    // An exponent mark without digits counts as none.
    if (!exponent.empty())
        out.append(1, 'e').append(exponentSign).append(exponent);
    return out;
}

} // namespace

Extended StrToFloat(std::string_view text, char separator)
{
    const std::optional<std::string> normalised = Normalise(text, separator);
    if (!normalised)
        throw ConversionError(std::string(text));
    const Extended value = ReadDecimal(normalised->c_str());
    // Only values beyond the extended range end here, such as 1e5000; those too small become a
    // subnormal or zero without an error.
    if (IsInf(value))
        throw ConversionError(std::string(text));
    return value;
}

Extended StrToFloat(std::string_view text)
{
    return StrToFloat(text, DecimalSeparator());
}

double StrToDouble(std::string_view text, char separator)
{
    const std::optional<std::string> normalised = Normalise(text, separator);
    if (!normalised)
        throw ConversionError(std::string(text));
    // from_chars takes no '+'; the normalised form is otherwise its own.
    std::string_view number = *normalised;
    // The normalised form has at least a digit and the point, so front() is valid.
    if (number.front() == '+')
        number.remove_prefix(1);
    // Parsed straight to double, so the decimal is rounded once and not first to extended
    // precision.
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports too large and too small alike and leaves value untouched, so the extended
    // reading decides: 1e-400 gives 0, 1e400 raises FloatOverflow and 1e5000 ConversionError.
    if (error == std::errc::result_out_of_range)
        return StoreDouble(StrToFloat(text, separator));
    if (error != std::errc() || end != number.data() + number.size())
        throw ConversionError(std::string(text));
    return value;
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
