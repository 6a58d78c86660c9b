#include "FifteenDigits.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

FifteenDigits RoundByTheCLibrary(long double a)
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

namespace {

using Wide = unsigned __int128;

// The whole number nearest to num / den, false on an exact half.
bool nearestWhole(Wide num, Wide den, long double& whole)
{
    const Wide quotient = num / den;
    const Wide twiceRemainder = 2 * (num - quotient * den);
    if (twiceRemainder == den)
        return false;
    whole = static_cast<long double>(static_cast<std::uint64_t>(quotient + (twiceRemainder > den ? 1 : 0)));
    return true;
}

}

bool RoundScaledExactly(long double magnitude, int k, long double& whole)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&magnitude) + sizeof significand,
                sizeof signAndExponent);
    if ((signAndExponent & 0x7FFF) == 0 || (significand >> 63) == 0)
        return false;  // subnormal or not a normal number
    // magnitude = significand * 2^binary
    const int binary = (signAndExponent & 0x7FFF) - 16383 - 63;
    if (k >= 0) {
        // magnitude * 10^k = significand * 5^k / 2^shift
        const int shift = -(binary + k);
        if (shift <= 0 || shift >= 127)
            return false;
        return nearestWhole(static_cast<Wide>(significand) * kPowersOfFive[k], static_cast<Wide>(1) << shift, whole);
    }
    // magnitude / 10^j = significand * 2^(binary - j) / 5^j
    const int j = -k;
    const int shift = binary - j;
    if (shift >= 64 || shift <= -64)
        return false;
    if (shift >= 0)
        return nearestWhole(static_cast<Wide>(significand) << shift, kPowersOfFive[j], whole);
    return nearestWhole(significand, static_cast<Wide>(kPowersOfFive[j]) << -shift, whole);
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
