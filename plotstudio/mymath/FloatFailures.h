#pragma once
#include "Failure.h"

// The failures of the floating-point unit: the evaluator tests for them
// explicitly after each computation, so no infinity or NaN ever travels on.
Failure DivisionByZero();
Failure InvalidOperation();
Failure Overflow();

// The value itself, or the failure it stands for: NaN is an invalid
// operation, an infinity an overflow.
long double Checked(long double value);

// The quotient, where a zero divisor is a division by zero, or an invalid
// operation when the dividend is 0 too.
long double CheckedQuotient(long double dividend, long double divisor);
