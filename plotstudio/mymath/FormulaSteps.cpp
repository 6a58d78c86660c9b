#include "FormulaSteps.h"
#include "ApproximateStep.h"
#include "Failure.h"
#include "ResultText.h"
#include "SubstituteVariable.h"
#include <QVarLengthArray>
#include <algorithm>

namespace {

// Points taken together: their numbers for a formula of a few dozen steps
// stay in the first-level cache.
constexpr std::size_t kRun = 32;

// A step's result as its text reads back. Where the step's value is quicker
// approximated and its rounding clear of the approximation's margin, that
// rounding is the exact value's; otherwise ApplyStep computes it, throwing
// the step's failure. Inlined, so no extended number goes through memory on
// the way.
inline long double stepResult(StepOperation operation, long double a, long double b)
{
    long double result;
    if (long double approximate; ApproximateStep(operation, a, approximate)
        && QuickResultValue(approximate, kApproximationMargin, result))
        return result;
    const long double exact = ApplyStep(operation, a, b);
    if (QuickResultValue(exact, kScalingMargin, result))
        return result;
    return ResultValue(exact);
}

// The numbers of every slot for a run of points, a row of kRun per slot.
class Numbers {
public:
    Numbers(const FormulaSteps& formula)
        : numbers_(static_cast<qsizetype>((1 + formula.steps.size() + formula.constants.size()) * kRun))
    {
        const std::size_t firstConstant = 1 + formula.steps.size();
        for (std::size_t c = 0; c < formula.constants.size(); ++c)
            std::fill_n(row(static_cast<std::uint32_t>(firstConstant + c)), kRun, formula.constants[c]);
    }

    long double* row(std::uint32_t slot) { return numbers_.data() + static_cast<std::size_t>(slot) * kRun; }

private:
    QVarLengthArray<long double, 64 * kRun> numbers_;
};

// An operand with a "~" before it converts only where its number is not
// negative.
bool readOperand(StepOperand operand, const long double* row, std::size_t p, long double& value)
{
    value = row[p];
    if (!operand.negated)
        return true;
    if (value < 0)
        return false;
    value = -value;
    return true;
}

void evaluateRun(const FormulaSteps& formula, Numbers& numbers, std::span<const long double> xs,
                 std::span<long double> values, std::span<bool> solved)
{
    const std::size_t n = xs.size();
    long double* const magnitudes = numbers.row(0);
    for (std::size_t p = 0; p < n; ++p) {
        magnitudes[p] = SubstitutedMagnitude(xs[p]);
        solved[p] = true;
    }
    for (std::size_t k = 0; k < formula.steps.size(); ++k) {
        const FormulaStep& step = formula.steps[k];
        const long double* const as = numbers.row(step.a.slot);
        const long double* const bs = numbers.row(step.b.slot);
        long double* const results = numbers.row(static_cast<std::uint32_t>(k + 1));
        for (std::size_t p = 0; p < n; ++p) {
            if (!solved[p])
                continue;
            long double a;
            long double b;
            if (!readOperand(step.a, as, p, a) || !readOperand(step.b, bs, p, b)) {
                solved[p] = false;
                continue;
            }
            try {
                results[p] = stepResult(step.operation, a, b);
            } catch (const Failure&) {
                solved[p] = false;
            }
        }
    }
    const long double* const results = numbers.row(formula.result.slot);
    for (std::size_t p = 0; p < n; ++p)
        solved[p] = solved[p] && readOperand(formula.result, results, p, values[p]);
}

}

void EvaluateSteps(const FormulaSteps& formula, std::span<const long double> xs, std::span<long double> values,
                   std::span<bool> solved)
{
    Numbers numbers(formula);
    for (std::size_t from = 0; from < xs.size(); from += kRun) {
        const std::size_t n = std::min(kRun, xs.size() - from);
        evaluateRun(formula, numbers, xs.subspan(from, n), values.subspan(from, n), solved.subspan(from, n));
    }
}

std::optional<long double> EvaluateSteps(const FormulaSteps& formula, long double x)
{
    long double value = 0;
    bool solved = false;
    EvaluateSteps(formula, {&x, 1}, {&value, 1}, {&solved, 1});
    if (!solved)
        return std::nullopt;
    return value;
}
