#include "ExtendedText.h"
#include "Failure.h"
#include "FormulaCompiler.h"
#include "FormulaSteps.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The circular and hyperbolic functions go through the steps by a quicker
// way than the text evaluator's; where a step answers, its number must be
// the text evaluator's to the last bit, and where the text evaluator fails
// the step must leave the point to it.
std::vector<long double> arguments()
{
    std::vector<long double> xs;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the sweep's points are the ones the counter reaches
    for (long double x = 1e-9L; x < 80000; x *= 1.0137L)
        for (const long double sign : {1.0L, -1.0L})
            xs.push_back(sign * x);
    // Beside the multiples of pi/2, where the quadrant's remainder is small.
    const long double halfPi = std::acos(-1.0L) / 2;
    for (int k = 1; k < 45000; k += 97)
        for (const long double off : {0.0L, 1e-7L, -1e-7L, 1e-13L})
            xs.push_back(k * halfPi + off);
    // Where sinh stops going the quick way, and the exponential's edge.
    for (const long double x : {0.999999L, 1.0L, 1.000001L, 10999.0L, 11000.0L, 11000.5L, 11356.0L, 11357.0L})
        xs.push_back(x);
    return xs;
}

class ApproximatedFunction : public testing::TestWithParam<const char*> {};

TEST_P(ApproximatedFunction, GivesTheTextEvaluatorsNumber)
{
    const QString prepared = PrepareFormula(QString::fromUtf8(GetParam()) + QStringLiteral(" x"));
    for (const long double x : arguments()) {
        const std::optional<FormulaSteps> steps = CompileFormula(prepared, x < 0);
        ASSERT_TRUE(steps);
        std::optional<long double> byText;
        try {
            byText = ExtendedFromText(CalcFormula(SubstituteVariable(prepared, x)), QLatin1Char(','));
        } catch (const Failure&) {
        }
        const std::optional<long double> bySteps = EvaluateSteps(*steps, x);
        if (bySteps || !byText) {
            ASSERT_EQ(bySteps, byText) << GetParam() << " at " << static_cast<double>(x);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, ApproximatedFunction, testing::Values("sin", "cos", "tan", "ctg", "sinh", "cosh"));

}
