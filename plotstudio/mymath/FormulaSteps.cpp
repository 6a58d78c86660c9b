#include "FormulaSteps.h"
#include "ApproximateFunctions.h"
#include "Failure.h"
#include "ResultText.h"
#include "SubstituteVariable.h"
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Points taken together: their numbers for a formula of a few dozen steps
// stay in the first-level cache.
constexpr std::size_t kRun = 32;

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

// A step done for each point of the run still solved, by a computation of
// the point's operands that gives its value, or false where it fails: the
// point is then left unsolved.
template <typename Compute>
void stepForEach(const FormulaStep& step, Numbers& numbers, std::uint32_t resultSlot, std::span<bool> solved,
                 Compute compute)
{
    const long double* const as = numbers.row(step.a.slot);
    const long double* const bs = numbers.row(step.b.slot);
    long double* const results = numbers.row(resultSlot);
    for (std::size_t p = 0; p < solved.size(); ++p) {
        if (!solved[p])
            continue;
        long double a;
        long double b;
        if (!readOperand(step.a, as, p, a) || !readOperand(step.b, bs, p, b)) {
            solved[p] = false;
            continue;
        }
        if (!compute(p, a, b, results[p]))
            solved[p] = false;
    }
}

// A computed value, as its text reads back.
void roundExactValue(long double& value)
{
    if (!StoredResultValue(value, false, value))
        value = ResultValue(value);
}

// The values of a step's row, once all are computed.
void roundResults(long double* results, std::span<const bool> solved)
{
    for (std::size_t p = 0; p < solved.size(); ++p)
        if (solved[p])
            roundExactValue(results[p]);
}

// Arithmetic as ApplyStep does it, but a result that is no finite number
// leaves the point unsolved rather than throwing: the text evaluator then
// names the failure. Inlined into the loop for each operator.
template <typename Operator>
void arithmeticStep(const FormulaStep& step, Numbers& numbers, std::uint32_t resultSlot, std::span<bool> solved,
                    Operator compute)
{
    stepForEach(step, numbers, resultSlot, solved, [&](std::size_t, long double a, long double b, long double& result) {
        result = compute(a, b);
        return std::isfinite(result);
    });
    roundResults(numbers.row(resultSlot), solved);
}

// A step whose value may be approximated: where the approximation answers
// and its rounding is clear of the approximation's margin (StoredResultValue),
// that rounding is the exact value's; otherwise ApplyStep computes the value,
// and a failure it throws leaves the point unsolved.
template <typename Approximate>
void approximatedStep(const FormulaStep& step, Numbers& numbers, std::uint32_t resultSlot, std::span<bool> solved,
                      Approximate approximate)
{
    const StepOperation operation = step.operation;
    const auto exactly = [operation](long double a, long double b, long double& result) {
        try {
            result = ApplyStep(operation, a, b);
            return true;
        } catch (const Failure&) {
            return false;
        }
    };
    std::array<bool, kRun> approximated{};
    stepForEach(step, numbers, resultSlot, solved,
                [&](std::size_t p, long double a, long double b, long double& result) {
                    approximated[p] = approximate(a, result);
                    return approximated[p] || exactly(a, b, result);
                });
    long double* const results = numbers.row(resultSlot);
    for (std::size_t p = 0; p < solved.size(); ++p) {
        if (!solved[p])
            continue;
        if (!approximated[p]) {
            roundExactValue(results[p]);
            continue;
        }
        if (StoredResultValue(results[p], true, results[p]))
            continue;
        long double a;
        long double b;
        readOperand(step.a, numbers.row(step.a.slot), p, a);
        readOperand(step.b, numbers.row(step.b.slot), p, b);
        solved[p] = exactly(a, b, results[p]);
        if (solved[p])
            roundExactValue(results[p]);
    }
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
        const auto resultSlot = static_cast<std::uint32_t>(k + 1);
        switch (step.operation) {
        case StepOperation::Product:
            arithmeticStep(step, numbers, resultSlot, solved, [](long double a, long double b) { return a * b; });
            break;
        case StepOperation::Quotient:
            arithmeticStep(step, numbers, resultSlot, solved, [](long double a, long double b) { return a / b; });
            break;
        case StepOperation::Sum:
            arithmeticStep(step, numbers, resultSlot, solved, [](long double a, long double b) { return a + b; });
            break;
        case StepOperation::Difference:
            arithmeticStep(step, numbers, resultSlot, solved, [](long double a, long double b) { return a - b; });
            break;
        case StepOperation::Sin:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateSin(a, v); });
            break;
        case StepOperation::Cos:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateCos(a, v); });
            break;
        case StepOperation::Tan:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateQuotient(a, true, v); });
            break;
        case StepOperation::Ctg:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateQuotient(a, false, v); });
            break;
        case StepOperation::Cosh:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateHyperbolic(a, true, v); });
            break;
        case StepOperation::Sinh:
            approximatedStep(step, numbers, resultSlot, solved,
                             [](long double a, long double& v) { return ApproximateHyperbolic(a, false, v); });
            break;
        default: approximatedStep(step, numbers, resultSlot, solved, [](long double, long double&) { return false; });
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
