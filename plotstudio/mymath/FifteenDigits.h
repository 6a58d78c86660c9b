#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// A magnitude rounded to the 15 significant decimal digits that every number
// text of the evaluator carries: value = digits * 10^(exponent - 14), with
// digits in [10^14, 10^15).
struct FifteenDigits {
    std::uint64_t digits;
    int exponent;
};

constexpr int kSignificantDigits = 15;

// The powers of ten that the 64-bit significand holds exactly reach this far.
constexpr int kExactPowersOfTen = 27;

inline constexpr auto kPowersOfTen = [] {
    std::array<long double, kExactPowersOfTen + 1> p{};
    p[0] = 1.0L;
    for (int k = 1; k <= kExactPowersOfTen; ++k)
        p[k] = p[k - 1] * 10.0L;
    return p;
}();

// 5^k below 2^63: 10^k = 5^k * 2^k.
inline constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kExactPowersOfTen + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= kExactPowersOfTen; ++k)
        p[k] = p[k - 1] * 5;
    return p;
}();

// a * 10^k (a / 10^-k), one rounding, for |k| up to kExactPowersOfTen; it
// runs for every step of every point, so it is inlined.
inline long double ScaledByPowerOfTen(long double a, int k)
{
    return k >= 0 ? a * kPowersOfTen[k] : a / kPowersOfTen[-k];
}

// How near a half a scaled value may come before the exact binary value
// decides its rounding: the scaling rounds once, an error of at most 6e-5
// there.
constexpr long double kScalingMargin = 1e-3L;

// A finite magnitude above 0 brought to [10^14, 10^15) by one exact power of
// ten: scaled = magnitude * 10^k. False where no power at hand does it.
inline bool ScaleToFifteenDigits(long double magnitude, long double& scaled, int& k)
{
    // The binary exponent, as frexp gives it, read off the nearest double:
    // the processor hands a double's bits on from a store at once, an 80-bit
    // number's only after a stall. A double too small or too large to be
    // normal falls outside the range below.
    const double nearest = static_cast<double>(magnitude);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, sizeof bits);
    const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    if (e2 < -150 || e2 > 150)
        return false;
    // The decimal exponent is floor((e2 - 1) * log10(2)) or one more (the
    // integer form of the product is exact for exponents this small); the
    // double's rounding up to a power of two may put it one too high.
    k = kSignificantDigits - 1 - (((e2 - 1) * 78913) >> 18);
    if (k < -kExactPowersOfTen + 1 || k > kExactPowersOfTen - 1)
        return false;
    scaled = ScaledByPowerOfTen(magnitude, k);
    constexpr long double kLowest = 1e14L;
    constexpr long double kLimit = 1e15L;
    if (scaled >= kLimit)
        scaled = ScaledByPowerOfTen(magnitude, --k);
    else if (scaled < kLowest)
        scaled = ScaledByPowerOfTen(magnitude, ++k);
    return true;
}

// A whole number below 2^63 as an integer. A C++ conversion truncates, for
// which the x87 unit must change its control word twice; a whole number
// needs no truncation.
inline std::int64_t WholeAsInteger(long double whole)
{
#if defined(__x86_64__) || defined(__i386__)
    std::int64_t n;
    __asm__("fistpll %0" : "=m"(n) : "t"(whole) : "st");
    return n;
#else
    return static_cast<std::int64_t>(whole);
#endif
}

// A magnitude's 15-digit rounding: whole * 10^-k, and the long double its
// text reads back as.
struct QuickRounding {
    long double whole;  // in [10^14, 10^15]
    int k;

    int exponent() const { return kSignificantDigits - 1 - k + (whole >= 1e15L ? 1 : 0); }
    // One correctly rounded product or quotient of exact numbers.
    long double value() const { return ScaledByPowerOfTen(whole, -k); }
};

// A finite value kept in memory, read as its fields: value = significand *
// 2^(binary - 63), its sign aside.
struct StoredFields {
    std::uint64_t significand;
    int binary;
    bool negative;
};

inline StoredFields FieldsOf(const long double& stored)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &stored, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&stored) + sizeof significand,
                sizeof signAndExponent);
    return {significand, (signAndExponent & 0x7FFF) - 16383, (signAndExponent & 0x8000) != 0};
}

// The 15-digit rounding of a value's magnitude in [10^-13, 10^14), decided
// in integers: the 64-bit significand times 5^k is exact in 128 bits, and
// so is its split at the 15th digit into whole and fraction. Reading an
// extended number's bits back from memory costs nothing once it is there,
// and the integer units are free while the floating-point unit computes the
// next point. With `approximated` the value is refused within 1/64 of a half
// in its 15th digit, otherwise only on an exact half; false too for a
// magnitude outside that range.
inline bool RoundFieldsInIntegers(const StoredFields& fields, bool approximated, QuickRounding& out)
{
    if ((fields.significand >> 63) == 0)
        return false;  // 0, or not a normal number
    int k = kSignificantDigits - 1 - ((fields.binary * 78913) >> 18);
    if (k < 1 || k > kExactPowersOfTen)
        return false;
    using Wide = unsigned __int128;
    constexpr std::uint64_t kLimit = 1'000'000'000'000'000ULL;
    Wide product = static_cast<Wide>(fields.significand) * kPowersOfFive[static_cast<std::size_t>(k)];
    int shift = 63 - fields.binary - k;
    if ((product >> shift) >= kLimit) {
        --k;
        product = static_cast<Wide>(fields.significand) * kPowersOfFive[static_cast<std::size_t>(k)];
        ++shift;
    }
    const Wide unit = static_cast<Wide>(1) << shift;
    const Wide fraction = product & (unit - 1);
    const Wide half = unit >> 1;
    if (approximated ? fraction + (unit >> 6) >= half && fraction <= half + (unit >> 6) : fraction == half)
        return false;
    const auto whole = static_cast<std::uint64_t>(product >> shift) + (fraction > half ? 1 : 0);
    out = {static_cast<long double>(static_cast<std::int64_t>(whole)), k};
    return true;
}

// The rounding of magnitude * 10^k to a whole number, decided on the exact
// binary value in integers: the magnitude's 64-bit significand times 5^|k|
// is exact in 128 bits, and so is its split into whole and fraction. False
// on an exact half and where the shifts do not fit.
bool RoundScaledExactly(long double magnitude, int k, long double& whole);

// The 15-digit rounding of a finite magnitude above 0, done in the
// floating-point unit: the scaled value is rounded to a whole number. Where
// it lies so near a half that the scaling's own rounding could tip it, the
// exact binary value decides (a short decimal times a short decimal often
// ends in a 5 just past the 15th digit). False only on an exact half and
// beyond the powers of ten at hand.
inline bool RoundExactly(long double magnitude, QuickRounding& out)
{
    long double scaled;
    if (!ScaleToFifteenDigits(magnitude, scaled, out.k))
        return false;
    // The unit rounds to nearest: no change of its control word either.
    out.whole = __builtin_rintl(scaled);
    return std::fabs(std::fabs(scaled - out.whole) - 0.5L) >= kScalingMargin
           || RoundScaledExactly(magnitude, out.k, out.whole);
}

// The rounding to 15 digits by the C library, which rounds the exact binary
// value correctly, halves included.
FifteenDigits RoundByTheCLibrary(long double magnitude);

inline FifteenDigits DigitsOf(const QuickRounding& rounded)
{
    constexpr std::uint64_t kDigitsLimit = 1'000'000'000'000'000ULL;  // 10^15
    const auto digits = static_cast<std::uint64_t>(WholeAsInteger(rounded.whole));
    return digits >= kDigitsLimit ? FifteenDigits{digits / 10, rounded.exponent()}
                                  : FifteenDigits{digits, rounded.exponent()};
}

// The rounding of a finite magnitude above 0 to 15 digits, as the C library
// rounds the exact binary value.
inline FifteenDigits RoundToFifteenDigits(long double magnitude)
{
    QuickRounding rounded;
    if (!RoundExactly(magnitude, rounded))
        return RoundByTheCLibrary(magnitude);
    return DigitsOf(rounded);
}

// The same for a finite value kept in memory, of either sign: its bits are
// read where they lie.
inline FifteenDigits RoundStoredToFifteenDigits(const long double& stored)
{
    QuickRounding rounded;
    if (RoundFieldsInIntegers(FieldsOf(stored), false, rounded))
        return DigitsOf(rounded);
    return RoundToFifteenDigits(std::fabs(stored));
}

// The long double nearest to the rounded value, as reading its text back
// gives it.
long double FifteenDigitsValue(FifteenDigits rounded);

// The magnitude of a value kept in memory, of either sign, as its 15-digit
// text reads back: 0 stays 0.
inline long double ReadBackStoredMagnitude(const long double& stored)
{
    QuickRounding quick;
    if (RoundFieldsInIntegers(FieldsOf(stored), false, quick))
        return quick.value();
    const long double magnitude = std::fabs(stored);
    return magnitude == 0.0L ? 0.0L : FifteenDigitsValue(RoundToFifteenDigits(magnitude));
}
