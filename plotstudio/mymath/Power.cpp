/*
 * Computes powers through the logarithm, for the exponents Power cannot take by squaring.
 */
#include "Power.h"

long double FractionalPower(long double base, long double exponent)
{
    if (base == 0.0L)
        return 0.0L;
    if (base < 0.0L)
        throw InvalidOperation();
    return Checked(std::exp(exponent * std::log(base)));
}
