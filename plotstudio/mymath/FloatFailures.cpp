/*
 * Builds the three floating-point failures and returns them by value; the header's inline checks
 * throw them.
 */
#include "FloatFailures.h"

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
