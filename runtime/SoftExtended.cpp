// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/SoftExtended.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mpfr.h>
#include <string>
#include <string_view>

namespace rt {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
constexpr std::size_t kLimbs = 64 / GMP_NUMB_BITS;
static_assert(GMP_NAIL_BITS == 0 && kLimbs * GMP_NUMB_BITS == 64);

} // namespace

// A value's parts lent to MPFR as one of its numbers (MPFR's custom
// interface, without allocation), and a result read back from them.
class MpfrView {
public:
    // A view that takes a result: MPFR rounds it in the thread's exponent
    // range, so that range is the x87's before any step writes here.
    MpfrView()
    {
        UseX87Range();
        mpfr_custom_init_set(number_, MPFR_ZERO_KIND, 0, kPrecision, limbs_.data());
    }

    // A view of an operand, which MPFR only reads.
    explicit MpfrView(SoftExtended value)
    {
        for (std::size_t i = 0; i < kLimbs; ++i)
            limbs_[i] = static_cast<mp_limb_t>(value.significand_ >> (i * GMP_NUMB_BITS));
        const int sign = value.negative_ ? -1 : 1;
        mpfr_custom_init_set(number_, sign * KindOf(value.kind_), value.exponent_, kPrecision, limbs_.data());
    }

    MpfrView(const MpfrView &) = delete;
    MpfrView &operator=(const MpfrView &) = delete;
    ~MpfrView() = default;

    mpfr_ptr get() { return number_; }

    // The result of a step that MPFR rounded to 64 bits with the given
    // ternary value, rounded once more where it fell among the subnormals.
    SoftExtended Rounded(int ternary)
    {
        mpfr_subnormalize(number_, ternary, MPFR_RNDN);
        return Value();
    }

    SoftExtended Value() const
    {
        SoftExtended value;
        const int kind = mpfr_custom_get_kind(number_);
        value.negative_ = mpfr_signbit(number_) != 0;
        switch (std::abs(kind)) {
        case MPFR_NAN_KIND:
            value.kind_ = SoftExtended::Kind::NaN;
            break;
        case MPFR_INF_KIND:
            value.kind_ = SoftExtended::Kind::Infinite;
            break;
        case MPFR_ZERO_KIND:
            break;
        default:
            value.kind_ = SoftExtended::Kind::Regular;
            value.exponent_ = static_cast<std::int32_t>(mpfr_custom_get_exp(number_));
            for (std::size_t i = 0; i < kLimbs; ++i)
                value.significand_ |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
        }
        return value;
    }

private:
    // MPFR's exponent range and its caches of constants (pi for the sine
    // and cosine) belong to the thread: each sets the x87's range, with
    // subnormals down to 2^-16445, on its first step, and frees the caches
    // when it ends.
    class ThreadState {
    public:
        ThreadState()
        {
            if (mpfr_set_emin(SoftExtended::kMinExponent) != 0 || mpfr_set_emax(SoftExtended::kMaxExponent) != 0)
                std::abort();
        }
        ThreadState(const ThreadState &) = delete;
        ThreadState &operator=(const ThreadState &) = delete;
        ~ThreadState() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
    };

    static void UseX87Range() { thread_local const ThreadState state; }

    static int KindOf(SoftExtended::Kind kind)
    {
        switch (kind) {
        case SoftExtended::Kind::Zero:
            return MPFR_ZERO_KIND;
        case SoftExtended::Kind::Regular:
            return MPFR_REGULAR_KIND;
        case SoftExtended::Kind::Infinite:
            return MPFR_INF_KIND;
        case SoftExtended::Kind::NaN:
            break;
        }
        return MPFR_NAN_KIND;
    }

    std::array<mp_limb_t, kLimbs> limbs_{};
    mpfr_t number_;
};

namespace {

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Apply(Binary step, SoftExtended a, SoftExtended b)
{
    MpfrView x(a);
    MpfrView y(b);
    MpfrView result;
    return result.Rounded(step(result.get(), x.get(), y.get(), MPFR_RNDN));
}

SoftExtended Apply(Unary step, SoftExtended a)
{
    MpfrView x(a);
    MpfrView result;
    return result.Rounded(step(result.get(), x.get(), MPFR_RNDN));
}

// mpfr_sin_cos tells both roundings in one number: 0 exact, 1 above, 2 below.
int Ternary(int code)
{
    return code == 2 ? -1 : code;
}

} // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    return Apply(mpfr_add, a, b);
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    return Apply(mpfr_sub, a, b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    return Apply(mpfr_mul, a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    return Apply(mpfr_div, a, b);
}

SoftExtended::operator double() const
{
    MpfrView x(*this);
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

SoftExtended::operator long double() const
{
    MpfrView x(*this);
    return mpfr_get_ld(x.get(), MPFR_RNDN);
}

SoftExtended Nearest(SoftExtended value)
{
    MpfrView x(value);
    MpfrView result;
    mpfr_rint(result.get(), x.get(), MPFR_RNDN);
    return result.Value();
}

SoftExtended TowardZero(SoftExtended value)
{
    MpfrView x(value);
    MpfrView result;
    mpfr_trunc(result.get(), x.get());
    return result.Value();
}

SoftExtended Sqrt(SoftExtended value)
{
    return Apply(mpfr_sqrt, value);
}

SoftExtended Atan(SoftExtended value)
{
    return Apply(mpfr_atan, value);
}

void SinCos(SoftExtended angle, SoftExtended &sine, SoftExtended &cosine)
{
    MpfrView x(angle);
    MpfrView s;
    MpfrView c;
    const int code = mpfr_sin_cos(s.get(), c.get(), x.get(), MPFR_RNDN);
    sine = s.Rounded(Ternary(code & 3));
    cosine = c.Rounded(Ternary(code >> 2));
}

namespace {

// MPFR's reading of a decimal exponent wraps around beyond the range of a
// long (32 bits on armhf), far beyond where every value is zero or infinite
// anyway: a longer exponent is cut to as many nines as a long always holds,
// which gives the same value.
std::string WithBoundedExponent(std::string_view text)
{
    constexpr auto kMostDigits = static_cast<std::size_t>(std::numeric_limits<long>::digits10);
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos)
        return std::string(text);
    std::size_t digits = text.find_first_not_of("+-", e + 1);
    digits = std::min(text.find_first_not_of('0', digits), text.size());
    if (text.size() - digits <= kMostDigits)
        return std::string(text);
    return std::string(text.substr(0, digits)) + std::string(kMostDigits, '9');
}

} // namespace

SoftExtended ReadDecimal(const char *text)
{
    const std::string bounded = WithBoundedExponent(text);
    MpfrView result;
    return result.Rounded(mpfr_strtofr(result.get(), bounded.c_str(), nullptr, 10, MPFR_RNDN));
}

std::to_chars_result ToChars(char *first, char *last, SoftExtended value, int precision)
{
    const auto digitCount = static_cast<std::size_t>(precision) + 1;
    std::array<char, 128> digits{};
    if (digitCount + 2 > digits.size())
        return {last, std::errc::value_too_large};
    MpfrView x(value);
    mpfr_exp_t exponent = 1;
    if (!mpfr_zero_p(x.get()))
        mpfr_get_str(digits.data(), &exponent, 10, digitCount, x.get(), MPFR_RNDN);
    else
        std::memset(digits.data(), '0', digitCount);
    const char *significant = digits.data() + (digits[0] == '-' ? 1 : 0);
    std::array<char, 160> text{};
    const int length =
        std::snprintf(text.data(), text.size(), "%s%c%s%se%+03ld", value.SignBit() ? "-" : "", significant[0],
                      precision > 0 ? "." : "", significant + 1, static_cast<long>(exponent - 1));
    const auto size = static_cast<std::size_t>(length);
    if (size > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), size);
    return {first + size, std::errc{}};
}

} // namespace rt
