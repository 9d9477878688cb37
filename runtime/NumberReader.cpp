// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberReader.h"

#include "runtime/DecimalSeparator.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

namespace {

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

    bool takeSign(std::string &out)
    {
        if (take('+') || take('-')) {
            out += text_[pos_ - 1];
            return true;
        }
        return false;
    }

    // Appends the run of digits at the position and returns its length.
    std::size_t takeDigits(std::string &out)
    {
        const std::size_t start = pos_;
        while (!done() && text_[pos_] >= '0' && text_[pos_] <= '9')
            out += text_[pos_++];
        return pos_ - start;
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
    std::string out;
    scanner.skipBlanks();
    scanner.takeSign(out);
    std::string mantissa;
    const std::size_t wholeDigits = scanner.takeDigits(mantissa);
    const bool hasSeparator = scanner.take(separator);
    std::string fraction;
    const std::size_t fractionDigits = hasSeparator ? scanner.takeDigits(fraction) : 0;
    if (wholeDigits + fractionDigits == 0 && !hasSeparator)
        return std::nullopt;
    out += mantissa.empty() ? "0" : mantissa;
    out += '.';
    out += fraction;
    if (scanner.take('e') || scanner.take('E')) {
        std::string exponent;
        scanner.takeSign(exponent);
        if (scanner.takeDigits(exponent) > 0)
            out += 'e' + exponent;
    }
    scanner.skipBlanks();
    if (!scanner.done())
        return std::nullopt;
    return out;
}

} // namespace

Extended StrToFloat(std::string_view text, char separator)
{
    const std::optional<std::string> normalised = Normalise(text, separator);
    if (!normalised)
        throw ConversionError(std::string(text));
    const Extended value = ReadDecimal(normalised->c_str());
    if (IsInf(value))
        throw ConversionError(std::string(text));
    return value;
}

Extended StrToFloat(std::string_view text)
{
    return StrToFloat(text, DecimalSeparator());
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
