#pragma once
#include "StepOperation.h"

// How far a value computed by ApproximateStep may be off, in the 15th digit
// of its rounding: within a few units in the last place of the extended
// format, where this margin would allow two hundred.
constexpr long double kApproximationMargin = 1e-2L;

// The circular functions and cosh and sinh of a step, done faster than
// ApplyStep does them with the C library's extended functions but not always
// to the same last bit: a circular function's argument is brought within a
// quarter of pi by three exact products of our own (the library takes the
// long way for any argument beyond a quarter), and cosh and sinh take one
// exponential rather than two. So the result is rounded to 15 digits only
// where that margin keeps it clear of a half (QuickResultValue).
//
// False for any other operation and wherever it does not answer: an
// argument beyond its reach, sinh below 1 (where its difference cancels the
// digits the two ways differ in), a quotient by 0 (ApplyStep says how
// that fails).
bool ApproximateFunction(StepOperation operation, long double a, long double& value);

inline bool ApproximateStep(StepOperation operation, long double a, long double& value)
{
    switch (operation) {
    case StepOperation::Sin:
    case StepOperation::Cos:
    case StepOperation::Tan:
    case StepOperation::Ctg:
    case StepOperation::Cosh:
    case StepOperation::Sinh:
        return ApproximateFunction(operation, a, value);
    default:
        return false;
    }
}
