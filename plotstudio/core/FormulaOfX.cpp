#include "FormulaOfX.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaCompiler.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "TypedForms.h"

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
    : prepared_(PrepareFormula(TypedFormula(FormulaText(checkedLength(formula), userSeparator))))
    , negative_(CompileFormula(prepared_, true))
    , nonNegative_(CompileFormula(prepared_, false))
{
}

long double FormulaOfX::At(long double x) const
{
    const std::optional<FormulaSteps>& steps = x < 0 ? negative_ : nonNegative_;
    if (steps)
        if (const std::optional<long double> value = EvaluateSteps(*steps, x))
            return *value;
    return ExtendedFromText(CalcFormula(SubstituteVariable(prepared_, x)), QLatin1Char(','));
}
