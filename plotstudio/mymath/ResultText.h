#pragma once
#include "FifteenDigits.h"
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>

// Exponents beyond this magnitude expand to "0", for large numbers as for
// small.
constexpr int kLargestExpandedExponent = 30;

// The number text in which a reduction step hands on its result: the general
// form with "," and "~" as the sign, an exponent form rewritten as a plain
// number (ExpandExponent), so "1,5E20" becomes "150000000000000000000".
QString ResultText(long double value);

// The number that ResultText(value) reads back as, found without writing
// the text: the 15-digit rounding, 0 where the expansion gives "0".
long double ResultValue(long double value);

// The same where the floating-point unit alone gives it, for a value that
// may be off by up to `margin` in its 15th digit (see RoundQuickly); false
// where the rounding is left to ResultValue. It runs for every step of
// every point, so it is inlined.
inline bool QuickResultValue(long double value, long double margin, long double& result)
{
    // Far enough beyond 10^±30 that no rounding brings a value back within.
    constexpr long double kSurelyLarge = 1e40L;
    constexpr long double kSurelySmall = 1e-40L;
    const long double magnitude = std::fabs(value);
    if (magnitude == 0.0L || magnitude >= kSurelyLarge || magnitude < kSurelySmall) {
        result = 0.0L;
        return true;
    }
    QuickRounding rounded;
    if (!RoundQuickly(magnitude, margin, rounded))
        return false;
    const int exponent = rounded.exponent();
    if (exponent > kLargestExpandedExponent || exponent < -kLargestExpandedExponent)
        result = 0.0L;
    else
        result = value < 0 ? -rounded.value() : rounded.value();
    return true;
}

// The same for a value kept in memory, its rounding decided on its binary
// form in integers: the 64-bit significand times 5^k is exact in 128 bits,
// and so is its split at the 15th digit into whole and fraction. Reading an
// extended number's bits back from memory costs nothing once it is there,
// and the integer units are free while the floating-point unit computes the
// next point. An approximated value is refused within 1/64 of a half in its
// 15th digit, an exact one only on an exact half; false too where the value
// lies outside [10^-13, 10^14), which is left to ResultValue.
inline bool StoredResultValue(const long double& stored, bool approximated, long double& result)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &stored, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&stored) + sizeof significand,
                sizeof signAndExponent);
    const int binary = (signAndExponent & 0x7FFF) - 16383; // stored in [2^binary, 2^(binary + 1))
    // 2^133 lies beyond 10^40 and 2^-133 below 10^-40, where the text is
    // "0" whatever the rounding (0 itself among them).
    if (binary >= 133 || binary <= -134) {
        result = 0.0L;
        return binary != 16384; // an infinity or NaN is no result
    }
    if ((significand >> 63) == 0)
        return false;
    int k = kSignificantDigits - 1 - ((binary * 78913) >> 18);
    if (k < 1 || k > kExactPowersOfTen)
        return false;
    using Wide = unsigned __int128;
    constexpr std::uint64_t kLimit = 1'000'000'000'000'000ULL;
    Wide product = static_cast<Wide>(significand) * kPowersOfFive[static_cast<std::size_t>(k)];
    int shift = 63 - binary - k;
    if ((product >> shift) >= kLimit) {
        --k;
        product = static_cast<Wide>(significand) * kPowersOfFive[static_cast<std::size_t>(k)];
        ++shift;
    }
    const Wide unit = static_cast<Wide>(1) << shift;
    const Wide fraction = product & (unit - 1);
    const Wide half = unit >> 1;
    if (approximated ? fraction + (unit >> 6) >= half && fraction <= half + (unit >> 6) : fraction == half)
        return false;
    const auto digits = static_cast<std::uint64_t>(product >> shift) + (fraction > half ? 1 : 0);
    // Between 10^-13 and 10^14 the exponent stays within the expanded range.
    const long double back = static_cast<long double>(static_cast<std::int64_t>(digits)) / kPowersOfTen[static_cast<std::size_t>(k)];
    result = (signAndExponent & 0x8000) != 0 ? -back : back;
    return true;
}
