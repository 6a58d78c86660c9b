#pragma once
#include "FifteenDigits.h"
#include "FloatFailures.h"
#include <cmath>
#include <cstdint>
#include <limits>

// The base raised to the exponent, as the "^" operator computes it: an
// exponent of 0 gives 1; a whole exponent within the 32-bit range goes by
// repeated squaring (a negative one as 1 divided by the power of its
// magnitude, so 0 to a negative whole power is a division by zero); any
// other exponent as e^(exponent * ln base), where a base of 0 gives 0 and a
// negative base is an invalid operation. A result beyond the extended range
// is an overflow. The whole powers, x^2 above all, are inlined.
long double FractionalPower(long double base, long double exponent);

inline long double WholePower(long double base, std::uint32_t n)
{
    long double result = 1.0L;
    while (n != 0) {
        if (n & 1U)
            result *= base;
        n >>= 1;
        if (n != 0)
            base *= base;
    }
    return result;
}

inline long double Power(long double base, long double exponent)
{
    if (exponent == 0.0L)
        return 1.0L;
    constexpr long double kLargestWhole = std::numeric_limits<std::int32_t>::max();
    // Within that range a number is whole where rounding it to the nearest
    // whole number leaves it as it is.
    if (std::fabs(exponent) <= kLargestWhole && __builtin_rintl(exponent) == exponent) {
        const auto magnitude = static_cast<std::uint32_t>(WholeAsInteger(std::fabs(exponent)));
        const long double power = Checked(WholePower(base, magnitude));
        if (exponent > 0)
            return power;
        if (power == 0.0L)
            throw DivisionByZero();
        return Checked(1.0L / power);
    }
    return FractionalPower(base, exponent);
}
