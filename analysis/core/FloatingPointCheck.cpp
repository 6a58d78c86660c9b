/*
 * Turns the floating-point status flags, which stay set until cleared, into exceptions.
 */
#include "FloatingPointCheck.h"
#include "Failure.h"
#include <cfenv>

void clearFloatingPointFailures()
{
    std::feclearexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
}

void checkFloatingPointFailures()
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised == 0)
        return;
    // Cleared before throwing, so that a later check does not report this failure again; raised
    // still holds the flags that choose the message.
    clearFloatingPointFailures();
    if (raised & FE_OVERFLOW)
        throw Failure(QStringLiteral("Floating point overflow"));
    if (raised & FE_DIVBYZERO)
        throw Failure(QStringLiteral("Floating point division by zero"));
    throw Failure(QStringLiteral("Invalid floating point operation"));
}
