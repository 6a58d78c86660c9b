#pragma once
#include "Failure.h"
#include <cmath>

// The failures of the floating-point unit: the evaluator tests for them
// explicitly after each computation, so no infinity or NaN ever travels on.
Failure DivisionByZero();
Failure InvalidOperation();
Failure Overflow();

// The value itself, or the failure it stands for: NaN is an invalid
// operation, an infinity an overflow. Inlined: it follows every step.
inline long double Checked(long double value)
{
    if (std::isnan(value)) [[unlikely]]
        throw InvalidOperation();
    if (std::isinf(value)) [[unlikely]]
        throw Overflow();
    return value;
}

// The quotient, where a zero divisor is a division by zero, or an invalid
// operation when the dividend is 0 too.
inline long double CheckedQuotient(long double dividend, long double divisor)
{
    if (divisor == 0.0L) [[unlikely]]
        throw dividend == 0.0L ? InvalidOperation() : DivisionByZero();
    return Checked(dividend / divisor);
}
