#pragma once
#include <array>
#include <cstdint>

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

// a * 10^k (a / 10^-k), one rounding, for |k| up to kExactPowersOfTen; it
// runs for every step of every point, so it is inlined.
inline long double ScaledByPowerOfTen(long double a, int k)
{
    return k >= 0 ? a * kPowersOfTen[k] : a / kPowersOfTen[-k];
}

// The rounding of a finite magnitude above 0 to 15 digits, as the C library
// rounds the exact binary value.
FifteenDigits RoundToFifteenDigits(long double magnitude);

// The long double nearest to the rounded value, as reading its text back
// gives it.
long double FifteenDigitsValue(FifteenDigits rounded);

// A magnitude as its 15-digit text reads back: 0 stays 0.
inline long double ReadBackMagnitude(long double magnitude)
{
    return magnitude == 0.0L ? 0.0L : FifteenDigitsValue(RoundToFifteenDigits(magnitude));
}
