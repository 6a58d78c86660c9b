#pragma once
#include "FifteenDigits.h"
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

// The circular functions, cosh and sinh of a step, done faster than the C
// library's extended functions do them but not always to the same last bit.
// A circular function's argument is brought within a quarter of pi by three
// exact products of our own (the library takes the long way for any argument
// beyond a quarter) and the remainder goes through its Taylor series; the
// exponential of cosh and sinh likewise, once, its reciprocal standing for
// the second. Each comes within a few units in the last place of the
// library's value, so its result is rounded to 15 digits only where it
// lies clear of a half by a margin that would allow over a hundred of them
// (StoredResultValue).
//
// Each gives false wherever it does not answer: an argument beyond its
// reach, one so near a multiple of pi/2 that the remainder's own rounding
// would weigh, sinh below 1 (where its difference cancels the digits the two
// ways differ in), a quotient by 0 (ApplyStep says how that fails). They are
// inlined into the loop over the points, so that the processor works on
// several points at once.

namespace approximation {

// (-1)^(n/2) / n!, each rounded once.
constexpr long double TaylorCoefficient(int n, bool alternating)
{
    long double factorial = 1;
    for (int i = 2; i <= n; ++i)
        factorial *= i;
    return (alternating && (n / 2) % 2 == 1 ? -1.0L : 1.0L) / factorial;
}

// The coefficients for the terms of degree first, first + step, …: within
// the reduced range the first term left out weighs below a unit in the last
// place. The first Near keep the extended format; the later ones weigh so
// little that a double's rounding of them stays below a tenth of a unit in
// the last place, and a double is read in one step where an extended number
// takes several.
template <std::size_t Near, std::size_t Far>
struct Series {
    std::array<long double, Near> near;
    std::array<double, Far> far;
};

template <int First, int Step, std::size_t Near, std::size_t Far, bool Alternating>
constexpr auto TaylorSeries()
{
    Series<Near, Far> c{};
    for (std::size_t i = 0; i < Near + Far; ++i) {
        const long double coefficient = TaylorCoefficient(First + Step * static_cast<int>(i), Alternating);
        if (i < Near)
            c.near[i] = coefficient;
        else
            c.far[i - Near] = static_cast<double>(coefficient);
    }
    return c;
}

template <std::size_t Near, std::size_t Far>
constexpr long double Coefficient(const Series<Near, Far>& c, std::size_t i)
{
    return i < Near ? c.near[i] : c.far[i - Near];
}

// The terms of even and of odd index go in two chains side by side, each
// in powers of s^2, so the processor works on both at once.
template <std::size_t Near, std::size_t Far>
inline long double Polynomial(const Series<Near, Far>& c, long double s)
{
    constexpr std::size_t kCount = Near + Far;
    constexpr std::size_t kLastEven = (kCount - 1) / 2 * 2;
    constexpr std::size_t kLastOdd = kCount % 2 == 0 ? kCount - 1 : kCount - 2;
    const long double s2 = s * s;
    long double even = Coefficient(c, kLastEven);
    for (std::size_t i = kLastEven; i >= 2; i -= 2)
        even = even * s2 + Coefficient(c, i - 2);
    long double odd = Coefficient(c, kLastOdd);
    for (std::size_t i = kLastOdd; i >= 3; i -= 2)
        odd = odd * s2 + Coefficient(c, i - 2);
    return even + s * odd;
}

// pi/2 in three parts: the first two of 48 bits, so that their products with
// a quadrant count below 2^16 are exact, the third to the full 64.
constexpr long double kHalfPiHead = 0xc90fdaa22169p-47L;
constexpr long double kHalfPiMiddle = -0xf72cece675d2p-97L;
constexpr long double kHalfPiTail = 0xdc1cd129024e088ap-167L;
constexpr long double kTwoOverPi = 0xa2f9836e4e44152ap-64L;
constexpr long double kLargestReduced = 65536.0L;
// Nearer a multiple of pi/2 than this, the remainder's own rounding would
// weigh too much against its size.
constexpr long double kLeastRemainder = 0x1p-20L;

// a = quadrant * pi/2 + remainder, the remainder within about a quarter of pi.
struct Reduced {
    long double remainder;
    int quadrant;
};

inline bool Reduce(long double a, Reduced& out)
{
    if (!(std::fabs(a) < kLargestReduced))
        return false;
    const long double k = __builtin_rintl(a * kTwoOverPi);
    out.remainder = ((a - k * kHalfPiHead) - k * kHalfPiMiddle) - k * kHalfPiTail;
    out.quadrant = static_cast<int>(WholeAsInteger(k) & 3);
    return k == 0.0L || std::fabs(out.remainder) >= kLeastRemainder;
}

constexpr auto kSineTerms = TaylorSeries<3, 2, 3, 6, true>();    // r^3 … r^19, doubles from r^9
constexpr auto kCosineTerms = TaylorSeries<4, 2, 2, 6, true>();  // r^4 … r^18, doubles from r^8

// sin r = r + r s (-1/6 + s/120 - …), cos r = 1 - (s/2 - s^2 (1/24 - …)),
// with s = r^2: the leading term is exact and the rest small beside it.
inline long double SineWithin(long double r)
{
    const long double s = r * r;
    return r + r * s * Polynomial(kSineTerms, s);
}

inline long double CosineWithin(long double r)
{
    const long double s = r * r;
    return 1.0L - (0.5L * s - s * s * Polynomial(kCosineTerms, s));
}

inline long double Sine(const Reduced& a)
{
    switch (a.quadrant) {
    case 0: return SineWithin(a.remainder);
    case 1: return CosineWithin(a.remainder);
    case 2: return -SineWithin(a.remainder);
    default: return -CosineWithin(a.remainder);
    }
}

inline long double Cosine(const Reduced& a)
{
    return Sine({a.remainder, (a.quadrant + 1) & 3});
}

// ln 2 in two parts, the first of 49 bits, so that its product with a power
// of two below 2^15 is exact.
constexpr long double kLn2Head = 0x162e42fefa39fp-49L;
constexpr long double kLn2Tail = -0xca86c3898cff81a1p-117L;
constexpr long double kLog2OfE = 0xb8aa3b295c17f0bcp-63L;
// Far enough within the exponential's range that neither it nor its
// reciprocal overflows.
constexpr long double kLargestExponent = 11000.0L;
constexpr auto kExponentialTerms = TaylorSeries<0, 1, 6, 10, false>();  // r^0 … r^15, doubles from r^6

// 2^n for a normal long double, put together from its fields.
inline long double PowerOfTwo(int n)
{
    const std::uint64_t significand = 1ULL << 63;
    const auto exponent = static_cast<std::uint16_t>(n + 16383);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &exponent, sizeof exponent);
    long double power;
    std::memcpy(&power, bytes, sizeof power);
    return power;
}

// e^a = 2^n e^r, r = a - n ln 2 within half of ln 2, for |a| up to
// kLargestExponent.
inline long double Exponential(long double a)
{
    const long double n = __builtin_rintl(a * kLog2OfE);
    const long double r = (a - n * kLn2Head) - n * kLn2Tail;
    return Polynomial(kExponentialTerms, r) * PowerOfTwo(static_cast<int>(WholeAsInteger(n)));
}

}

inline bool ApproximateSin(long double a, long double& value)
{
    approximation::Reduced reduced;
    if (!approximation::Reduce(a, reduced))
        return false;
    value = approximation::Sine(reduced);
    return true;
}

inline bool ApproximateCos(long double a, long double& value)
{
    approximation::Reduced reduced;
    if (!approximation::Reduce(a, reduced))
        return false;
    value = approximation::Cosine(reduced);
    return true;
}

// tan = sin / cos, ctg = cos / sin, as the steps compute them.
inline bool ApproximateQuotient(long double a, bool tangent, long double& value)
{
    approximation::Reduced reduced;
    if (!approximation::Reduce(a, reduced))
        return false;
    const long double s = approximation::Sine(reduced);
    const long double c = approximation::Cosine(reduced);
    const long double divisor = tangent ? c : s;
    if (divisor == 0.0L)
        return false;
    value = (tangent ? s : c) / divisor;
    return true;
}

// cosh = (e^a + e^-a) / 2, sinh = (e^a - e^-a) / 2, as the steps compute
// them.
inline bool ApproximateHyperbolic(long double a, bool cosine, long double& value)
{
    const long double magnitude = std::fabs(a);
    if (magnitude > approximation::kLargestExponent || (!cosine && magnitude < 1.0L))
        return false;
    const long double e = approximation::Exponential(a);
    value = cosine ? (e + 1.0L / e) / 2 : (e - 1.0L / e) / 2;
    return true;
}
