#include "FifteenDigits.h"
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr std::uint64_t kDigitsLimit = 1'000'000'000'000'000ULL; // 10^15

// The binary exponent as frexp gives it for a normal number (a subnormal one
// comes out far below every exponent the fast rounding takes), read from the
// 80-bit format's sign-and-exponent field without a library call.
int binaryExponent(long double a)
{
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&a) + sizeof(std::uint64_t),
                sizeof signAndExponent);
    return (signAndExponent & 0x7FFF) - 16382;
}

// One exact scaling by a power of ten and a rounding to an integer. It is
// refused where the scaled value lies so near a half that the scaling's
// own rounding could tip it.
bool roundFast(long double a, FifteenDigits& out)
{
    const int e2 = binaryExponent(a);
    // The decimal exponent is floor((e2 - 1) * log10(2)) or one more; the
    // integer form of that product is exact for binary exponents this small,
    // and the powers of ten at hand reach no further.
    if (e2 < -150 || e2 > 150)
        return false;
    int exponent = ((e2 - 1) * 78913) >> 18;
    int k = kSignificantDigits - 1 - exponent;
    if (k < -kExactPowersOfTen || k > kExactPowersOfTen)
        return false;
    long double m = ScaledByPowerOfTen(a, k);
    if (m >= static_cast<long double>(kDigitsLimit)) {
        ++exponent;
        if (--k < -kExactPowersOfTen)
            return false;
        m = ScaledByPowerOfTen(a, k);
    }
    // m is positive: its truncation is its integer part.
    const auto whole = static_cast<std::uint64_t>(m);
    const long double fraction = m - static_cast<long double>(whole);
    if (std::fabs(fraction - 0.5L) < 1e-3L)
        return false;
    std::uint64_t digits = whole + (fraction > 0.5L ? 1 : 0);
    if (digits >= kDigitsLimit) {
        digits /= 10;
        ++exponent;
    }
    out = {digits, exponent};
    return true;
}

// The C library rounds the exact binary value correctly.
FifteenDigits roundExact(long double a)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, a);
    std::uint64_t digits = 0;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    return {digits, std::atoi(p + 1)};
}

}

FifteenDigits RoundToFifteenDigits(long double magnitude)
{
    FifteenDigits r{};
    if (!roundFast(magnitude, r))
        r = roundExact(magnitude);
    return r;
}

long double FifteenDigitsValue(FifteenDigits rounded)
{
    // The digits are exact in the significand, and so is a power of ten at
    // hand: their product or quotient is rounded once, correctly.
    const int scale = rounded.exponent - (kSignificantDigits - 1);
    if (scale >= -kExactPowersOfTen && scale <= kExactPowersOfTen)
        return ScaledByPowerOfTen(static_cast<long double>(rounded.digits), scale);
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(rounded.digits), scale);
    return strtold_l(text, nullptr, cLocale);
}
