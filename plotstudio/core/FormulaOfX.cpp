#include "FormulaOfX.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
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
{
}

long double FormulaOfX::At(long double x) const
{
    return ExtendedFromText(CalcFormula(SubstituteVariable(prepared_, x)), QLatin1Char(','));
}
