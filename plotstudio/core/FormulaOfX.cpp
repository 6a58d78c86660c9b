#include "FormulaOfX.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaCompiler.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "TypedForms.h"
#include <algorithm>
#include <array>

namespace {

const QString& checkedLength(const QString& formula)
{
    if (formula.size() > FormulaOfX::kLongestFormula)
        throw Failure(QStringLiteral("The formula is %1 characters long; a formula may have at most %2")
                          .arg(formula.size())
                          .arg(FormulaOfX::kLongestFormula));
    return formula;
}

}

FormulaOfX::FormulaOfX(const QString& formula, QChar userSeparator)
    : prepared_(PrepareFormula(TypedFormula(FormulaText(checkedLength(formula), userSeparator)))),
      negative_(CompileFormula(prepared_, true)),
      nonNegative_(CompileFormula(prepared_, false))
{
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
        while (end < xs.size() && end - first < kRun && (xs[end] < 0) == negative)
            ++end;
        const std::size_t n = end - first;
        const std::optional<FormulaSteps>& steps = negative ? negative_ : nonNegative_;
        if (steps)
            EvaluateSteps(*steps, xs.subspan(first, n), values.subspan(first, n), std::span(solved).first(n));
        else
            std::fill_n(solved.begin(), n, false);
        for (; at < end; ++at)
            if (!solved[at - first])
                values[at] = byText(xs[at]);
    }
}

long double FormulaOfX::byText(long double x) const
{
    return ExtendedFromText(CalcFormula(SubstituteVariable(prepared_, x)), QLatin1Char(','));
}
