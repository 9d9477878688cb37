// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace rt {

// Never defined: the long double constructor calls it for a literal that
// would lose bits, which stops the compilation.
void LiteralLosesBits();

// The x87's 80-bit extended format for machines without the x87: a 64-bit
// significand, the x87's exponent range with its subnormals, and every step
// rounded to nearest with ties to even, as the x87 rounds at its full
// precision. MPFR computes the steps: it rounds every operation, the square
// root, the decimal conversions and also the sine, cosine and arctangent
// correctly by its own proofs, and mpfr_subnormalize gives the subnormals
// without double rounding; it is in Debian on every architecture. The
// value keeps MPFR's parts (a normalised significand and the exponent of a
// significand in [1/2, 1)), so that it copies as a plain struct, each step
// lends them to MPFR without allocating, and MPFR stays out of the headers.
class SoftExtended {
public:
    constexpr SoftExtended() = default;

    // Exact, as the built-in conversions from integers and doubles are.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) // NOLINT(google-explicit-constructor)
        : negative_(value < 0)
    {
        if (value == 0)
            return;
        const auto bits = static_cast<std::uint64_t>(value);
        SetMagnitude(value < 0 ? 0 - bits : bits, 64);
    }

    constexpr SoftExtended(double value) // NOLINT(google-explicit-constructor)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        negative_ = (bits >> 63) != 0;
        const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7ff)
            kind_ = fraction == 0 ? Kind::Infinite : Kind::NaN;
        else if (biased == 0 && fraction != 0)
            SetMagnitude(fraction, -1074 + 64);
        else if (biased != 0)
            SetMagnitude(fraction | (std::uint64_t{1} << 52), biased - 1075 + 64);
    }

    // For literals that are doubles as well: where long double is double
    // (armhf, armel) a literal keeps only 53 bits, so one that has more
    // stops the compilation on every machine; ExtendedConstant spells those.
    consteval SoftExtended(long double value); // NOLINT(google-explicit-constructor)

    // The x87's own layout: sign and biased exponent, and the significand
    // with its explicit integer bit. An unnormal reads as NaN, as the x87
    // refuses it as an operand.
    static constexpr SoftExtended FromX87(std::uint16_t signAndExponent, std::uint64_t significand);
    constexpr std::uint16_t X87SignAndExponent() const;
    constexpr std::uint64_t X87Significand() const;

    // Rounded to nearest, ties to even, into the double's own subnormals
    // or to an infinity, as the x87 stores a double.
    explicit operator double() const;
    // Exact where long double has 64 bits or more.
    explicit operator long double() const;
    // Toward zero; the value must lie in [-2^63, 2^63).
    explicit constexpr operator std::int64_t() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);

    constexpr SoftExtended operator-() const
    {
        SoftExtended negated = *this;
        negated.negative_ = !negative_;
        return negated;
    }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return std::is_eq(a <=> b); }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
    {
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
            return std::partial_ordering::unordered;
        if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero)
            return std::partial_ordering::equivalent;
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        return a.Negative() ? CompareMagnitudes(b, a) : CompareMagnitudes(a, b);
    }

    constexpr bool IsNaN() const { return kind_ == Kind::NaN; }
    constexpr bool IsInfinite() const { return kind_ == Kind::Infinite; }
    constexpr bool SignBit() const { return negative_; }

private:
    friend class MpfrView;

    enum class Kind : std::uint8_t { Zero, Regular, Infinite, NaN };

    constexpr bool Negative() const { return negative_ && kind_ != Kind::NaN; }

    // magnitude * 2^(exponent - 64); the magnitude is not zero.
    constexpr void SetMagnitude(std::uint64_t magnitude, int exponent)
    {
        const int shift = std::countl_zero(magnitude);
        kind_ = Kind::Regular;
        significand_ = magnitude << shift;
        exponent_ = exponent - shift;
    }

    // Zero, regular values by size, infinity.
    static constexpr std::strong_ordering CompareMagnitudes(SoftExtended a, SoftExtended b)
    {
        if (a.kind_ != b.kind_)
            return static_cast<int>(a.kind_) <=> static_cast<int>(b.kind_);
        if (a.kind_ != Kind::Regular)
            return std::strong_ordering::equal;
        if (a.exponent_ != b.exponent_)
            return a.exponent_ <=> b.exponent_;
        return a.significand_ <=> b.significand_;
    }

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;

    // The x87's exponents for a significand in [1/2, 1): the largest value
    // lies below 2^16384, the smallest normal is 2^-16382, the smallest
    // subnormal 2^-16445.
    static constexpr int kMaxExponent = 16384;
    static constexpr int kMinNormalExponent = -16381;
    static constexpr int kMinExponent = -16444;
};

consteval SoftExtended::SoftExtended(long double value)
{
    const bool isDouble =
        std::isnan(value) || std::isinf(value) ||
        (std::fabs(value) <= std::numeric_limits<double>::max() && static_cast<double>(value) == value);
    if (!isDouble)
        LiteralLosesBits();
    *this = SoftExtended(static_cast<double>(value));
}

constexpr SoftExtended SoftExtended::FromX87(std::uint16_t signAndExponent, std::uint64_t significand)
{
    SoftExtended value;
    value.negative_ = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & 0x7fff;
    const bool integerBit = (significand >> 63) != 0;
    if (biased == 0x7fff)
        value.kind_ = integerBit && (significand << 1) == 0 ? Kind::Infinite : Kind::NaN;
    else if (biased != 0 && !integerBit)
        value.kind_ = Kind::NaN;
    else if (significand != 0)
        value.SetMagnitude(significand, (biased == 0 ? 1 : biased) - 16383 - 63 + 64);
    return value;
}

constexpr std::uint16_t SoftExtended::X87SignAndExponent() const
{
    const std::uint16_t sign = negative_ ? 0x8000 : 0;
    switch (kind_) {
    case Kind::Zero:
        return sign;
    case Kind::Regular:
        return static_cast<std::uint16_t>(sign | (exponent_ >= kMinNormalExponent ? exponent_ + 16382 : 0));
    case Kind::Infinite:
    case Kind::NaN:
        break;
    }
    return sign | 0x7fff;
}

constexpr std::uint64_t SoftExtended::X87Significand() const
{
    switch (kind_) {
    case Kind::Zero:
        return 0;
    case Kind::Regular:
        return exponent_ >= kMinNormalExponent ? significand_ : significand_ >> (kMinNormalExponent - exponent_);
    case Kind::Infinite:
        return std::uint64_t{1} << 63;
    case Kind::NaN:
        break;
    }
    return std::uint64_t{3} << 62;
}

constexpr SoftExtended::operator std::int64_t() const
{
    if (kind_ != Kind::Regular || exponent_ <= 0)
        return 0;
    const std::uint64_t magnitude = significand_ >> (64 - exponent_);
    return static_cast<std::int64_t>(negative_ ? 0 - magnitude : magnitude);
}

// The functions of <cmath> the arithmetic uses, for this type.
constexpr bool IsNaN(SoftExtended value)
{
    return value.IsNaN();
}

constexpr bool IsInf(SoftExtended value)
{
    return value.IsInfinite();
}

constexpr bool SignBit(SoftExtended value)
{
    return value.SignBit();
}

constexpr SoftExtended Abs(SoftExtended value)
{
    return value.SignBit() ? -value : value;
}

// The nearest integer, an exact half to the even one.
SoftExtended Nearest(SoftExtended value);
// The whole part toward zero, keeping the sign.
SoftExtended TowardZero(SoftExtended value);
SoftExtended Sqrt(SoftExtended value);
SoftExtended Atan(SoftExtended value);
void SinCos(SoftExtended angle, SoftExtended &sine, SoftExtended &cosine);

// The nearest value to a decimal in the C locale's form ("-12.5e3"), to a
// subnormal or zero below the range, to an infinity beyond it.
SoftExtended ReadDecimal(const char *text);

// As std::to_chars in scientific notation with `precision` digits after
// the point, for a finite value.
std::to_chars_result ToChars(char *first, char *last, SoftExtended value, int precision);

} // namespace rt

// The standard's own member names. NOLINTBEGIN(readability-identifier-naming)
template <> class std::numeric_limits<rt::SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int digits = 64;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;

    static constexpr rt::SoftExtended min() { return rt::SoftExtended::FromX87(0x0001, std::uint64_t{1} << 63); }
    static constexpr rt::SoftExtended max() { return rt::SoftExtended::FromX87(0x7ffe, ~std::uint64_t{0}); }
    static constexpr rt::SoftExtended lowest() { return -max(); }
    static constexpr rt::SoftExtended epsilon()
    {
        return rt::SoftExtended::FromX87(0x3fff - 63, std::uint64_t{1} << 63);
    }
    static constexpr rt::SoftExtended denorm_min() { return rt::SoftExtended::FromX87(0, 1); }
    static constexpr rt::SoftExtended infinity() { return rt::SoftExtended::FromX87(0x7fff, std::uint64_t{1} << 63); }
    static constexpr rt::SoftExtended quiet_NaN() { return rt::SoftExtended::FromX87(0x7fff, std::uint64_t{3} << 62); }
};
// NOLINTEND(readability-identifier-naming)
