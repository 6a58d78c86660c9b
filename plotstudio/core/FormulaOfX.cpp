/*
 * Turns a typed formula into a prepared text and two sets of reduction steps, one for negative x
 * and one for the rest, then evaluates it at single points or over a span. AtEach tries the steps
 * first and hands each point they leave unsolved to AtByText, which works on the prepared text.
 */
#include "FormulaOfX.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaCompiler.h"
#include "MessageText.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "TypedForms.h"
#include <algorithm>
#include <array>

namespace {

const QString& checkedLength(const QString& formula)
{
    // Checked before the formula is rewritten or compiled; 65535 characters pass, 65536 do not.
    if (formula.size() > FormulaOfX::kLongestFormula)
        throw Failure(QStringLiteral("The formula is %1 characters long; a formula may have at most %2")
                          .arg(formula.size())
                          .arg(FormulaOfX::kLongestFormula));
    return formula;
}

}

FormulaOfX::FormulaOfX(const QString& formula, QChar userSeparator) : userSeparator_(userSeparator)
{
    const QString evaluatorText = FormulaText(checkedLength(formula), userSeparator);
    const QString typedRead = TypedFormula(evaluatorText);
    if (typedRead != evaluatorText)
        typed_ = formula;
    prepared_ = PrepareFormula(typedRead);
    negative_ = CompileFormula(prepared_, true);
    nonNegative_ = CompileFormula(prepared_, false);
}

long double FormulaOfX::At(long double x) const
{
    long double value = 0;
    std::size_t at = 0;
    AtEach({&x, 1}, {&value, 1}, at);
    return value;
}

void FormulaOfX::AtEach(std::span<const long double> xs, std::span<long double> values, std::size_t& at) const
{
    // The steps take a run of points of one sign together.
    constexpr std::size_t kRun = 64;
    std::array<bool, kRun> solved{};
    while (at < xs.size()) {
        const std::size_t first = at;
        const bool negative = xs[first] < 0;
        std::size_t end = first + 1;
        // For xs of -2, -1, 0, 3 the runs are {-2, -1} and {0, 3}, as zero goes with the
        // non-negative steps.
        while (end < xs.size() && end - first < kRun && (xs[end] < 0) == negative)
            ++end;
        const std::size_t n = end - first;
        const std::optional<FormulaSteps>& steps = negative ? negative_ : nonNegative_;
        if (steps)
            EvaluateSteps(*steps, xs.subspan(first, n), values.subspan(first, n), std::span(solved).first(n));
        else
            std::fill_n(solved.begin(), n, false);
        // `at` moves on only once its value is in place, so a throw from AtByText leaves it on the
        // failing point.
        for (; at < end; ++at)
            if (!solved[at - first])
                values[at] = AtByText(xs[at]);
    }
}

long double FormulaOfX::AtByText(long double x) const
{
    // A step that fails tells its own reason; a text that reduces to no
    // number is told by the formula as typed when the typed forms rewrote it.
    const QString result = CalcFormula(SubstituteVariable(prepared_, x));
    // CalcFormula runs outside this try, so its failures keep their own message; only the
    // conversion to a number is reworded.
    try {
        return ExtendedFromText(result, QLatin1Char(','));
    } catch (const Failure&) {
        if (typed_.isEmpty())
            throw;
        throw Failure(QStringLiteral("The formula '%1' does not reduce to a number at x = %2: it holds a name or a "
                                     "form the evaluator does not read")
                          .arg(MessageQuote(typed_), ExtendedToText(x, userSeparator_)));
    }
}
