#include "FloatFailures.h"
#include <cmath>

Failure DivisionByZero()
{
    return Failure(QStringLiteral("Floating point division by zero"));
}

Failure InvalidOperation()
{
    return Failure(QStringLiteral("Invalid floating point operation"));
}

Failure Overflow()
{
    return Failure(QStringLiteral("Floating point overflow"));
}

long double Checked(long double value)
{
    if (std::isnan(value))
        throw InvalidOperation();
    if (std::isinf(value))
        throw Overflow();
    return value;
}

long double CheckedQuotient(long double dividend, long double divisor)
{
    if (divisor == 0.0L)
        throw dividend == 0.0L ? InvalidOperation() : DivisionByZero();
    return Checked(dividend / divisor);
}
