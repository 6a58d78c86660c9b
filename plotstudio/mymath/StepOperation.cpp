/*
 * Turns operator tags and function names into a StepOperation and computes the steps that
 * ApplyStep does not inline. ApplyStep sends every non-arithmetic operation to ApplyFunctionStep,
 * which hands the five arithmetic ones back, so either entry point takes any operation. Unknown
 * text gives an empty optional; a step that cannot be computed throws.
 */
#include "StepOperation.h"
#include "TextMatch.h"
#include <cmath>

namespace {

// A logarithm's argument: 0 is a division by zero, a negative number an
// invalid operation.
long double logarithmArgument(long double a)
{
    // Negative zero compares equal to 0, so it takes this branch too.
    if (a == 0.0L)
        throw DivisionByZero();
    if (a < 0.0L)
        throw InvalidOperation();
    return a;
}

}

std::optional<StepOperation> OperationOfTag(QStringView tag)
{
    if (Spells(tag, u"step"))
        return StepOperation::Power;
    if (Spells(tag, u"umn"))
        return StepOperation::Product;
    if (Spells(tag, u"del") || Spells(tag, u"drob"))
        return StepOperation::Quotient;
    if (Spells(tag, u"sum"))
        return StepOperation::Sum;
    if (Spells(tag, u"min"))
        return StepOperation::Difference;
    return std::nullopt;
}

// Spells compares the whole text, so "sinh" never matches "sin" and the tests may stand in any
// order. The name must come without the trailing space that the entries of kShortFunctions and
// kLongFunctions carry.
std::optional<StepOperation> FunctionOfName(QStringView name)
{
    if (Spells(name, u"cos"))
        return StepOperation::Cos;
    if (Spells(name, u"sin"))
        return StepOperation::Sin;
    if (Spells(name, u"tan"))
        return StepOperation::Tan;
    if (Spells(name, u"ctg"))
        return StepOperation::Ctg;
    if (Spells(name, u"log"))
        return StepOperation::Log;
    if (Spells(name, u"sinh"))
        return StepOperation::Sinh;
    if (Spells(name, u"cosh"))
        return StepOperation::Cosh;
    // The functions added for formulas as people type them.
    if (Spells(name, u"exp"))
        return StepOperation::Exp;
    if (Spells(name, u"ln"))
        return StepOperation::Ln;
    if (Spells(name, u"sqrt"))
        return StepOperation::Sqrt;
    if (Spells(name, u"abs"))
        return StepOperation::Abs;
    return std::nullopt;
}

long double ApplyFunctionStep(StepOperation operation, long double a, long double b)
{
    switch (operation) {
    case StepOperation::Power:
    case StepOperation::Product:
    case StepOperation::Quotient:
    case StepOperation::Sum:
    case StepOperation::Difference: return ApplyStep(operation, a, b);
    case StepOperation::Cos: return std::cos(a);
    case StepOperation::Sin: return std::sin(a);
    case StepOperation::Tan: return CheckedQuotient(std::sin(a), std::cos(a));
    // At 0 this divides 1 by 0, while tan divides 0 by 1.
    case StepOperation::Ctg: return CheckedQuotient(std::cos(a), std::sin(a));
    case StepOperation::Log: return std::log10(logarithmArgument(a));
    // Each exponential is checked before the halving, so a large argument of either sign fails as
    // soon as one of them overflows. At 1 it gives (2.71828 - 0.36788) / 2 = 1.1752.
    case StepOperation::Sinh: return a == 0.0L ? 0.0L : Checked((Checked(std::exp(a)) - Checked(std::exp(-a))) / 2);
    case StepOperation::Cosh: return a == 0.0L ? 1.0L : Checked((Checked(std::exp(a)) + Checked(std::exp(-a))) / 2);
    case StepOperation::Exp: return Checked(std::exp(a));
    case StepOperation::Ln: return std::log(logarithmArgument(a));
    case StepOperation::Sqrt:
        if (a < 0.0L)
            throw InvalidOperation();
        return std::sqrt(a);
    case StepOperation::Abs: return std::fabs(a);
    }
    // Every case above returns or throws, so only a value without a case gets here.
    throw InvalidOperation();
}
