#include "Power.h"
#include "FloatFailures.h"
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

long double wholePower(long double base, std::uint32_t n)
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

}

long double Power(long double base, long double exponent)
{
    if (exponent == 0.0L)
        return 1.0L;
    constexpr long double kLargestWhole = std::numeric_limits<std::int32_t>::max();
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= kLargestWhole) {
        const auto magnitude = static_cast<std::uint32_t>(std::fabs(exponent));
        const long double power = Checked(wholePower(base, magnitude));
        if (exponent > 0)
            return power;
        if (power == 0.0L)
            throw DivisionByZero();
        return Checked(1.0L / power);
    }
    if (base == 0.0L)
        return 0.0L;
    if (base < 0.0L)
        throw InvalidOperation();
    return Checked(std::exp(exponent * std::log(base)));
}
