#include "FormulaSteps.h"
#include "Failure.h"
#include "ResultText.h"
#include "SubstituteVariable.h"
#include <QVarLengthArray>
#include <algorithm>

std::optional<long double> EvaluateSteps(const FormulaSteps& formula, long double x)
{
    const std::size_t stepCount = formula.steps.size();
    QVarLengthArray<long double, 128> numbers(static_cast<qsizetype>(1 + stepCount + formula.constants.size()));
    numbers[0] = SubstitutedMagnitude(x);
    std::copy(formula.constants.begin(), formula.constants.end(), numbers.begin() + 1 + stepCount);
    bool converts = true;
    const auto read = [&](StepOperand operand) {
        const long double value = numbers[operand.slot];
        if (!operand.negated)
            return value;
        converts = converts && value >= 0;
        return -value;
    };
    try {
        for (std::size_t k = 0; k < stepCount; ++k) {
            const FormulaStep& step = formula.steps[k];
            const long double a = read(step.a);
            const long double b = read(step.b);
            if (!converts)
                return std::nullopt;
            numbers[static_cast<qsizetype>(k + 1)] = ResultValue(ApplyStep(step.operation, a, b));
        }
    } catch (const Failure&) {
        return std::nullopt;
    }
    const long double result = read(formula.result);
    if (!converts)
        return std::nullopt;
    return result;
}
