#pragma once
#include "FloatFailures.h"
#include "Power.h"
#include <QStringView>
#include <optional>

// What one reduction step computes: an operator applied to its two operands,
// or a function to its argument. The text evaluator and the compiled form of
// a formula compute each step here, so both round and fail alike.
enum class StepOperation {
    Power,
    Product,
    Quotient,
    Sum,
    Difference,
    Cos,
    Sin,
    Tan,
    Ctg,
    Log,
    Sinh,
    Cosh,
    Exp,
    Ln,
    Sqrt,
    Abs
};

// The operation of an operator's tag ("step", "umn", "del", "drob", "sum",
// "min"), none for any other text.
std::optional<StepOperation> OperationOfTag(QStringView tag);

// The function of a name ("cos", "sin", "tan", "ctg", "log", "sinh",
// "cosh", "exp", "ln", "sqrt", "abs"), none for any other text.
std::optional<StepOperation> FunctionOfName(QStringView name);

// The step's value in extended precision; a function reads only `a`.
// Division by zero, invalid operations and overflow fail with the
// floating-point unit's messages. The arithmetic is inlined: it runs for
// most steps of every point, and an extended number handed to a function
// goes through memory.
long double ApplyFunctionStep(StepOperation operation, long double a, long double b);

inline long double ApplyStep(StepOperation operation, long double a, long double b)
{
    switch (operation) {
    case StepOperation::Power: return Power(a, b);
    case StepOperation::Product: return Checked(a * b);
    case StepOperation::Quotient: return CheckedQuotient(a, b);
    case StepOperation::Sum: return Checked(a + b);
    case StepOperation::Difference: return Checked(a - b);
    default: return ApplyFunctionStep(operation, a, b);
    }
}
