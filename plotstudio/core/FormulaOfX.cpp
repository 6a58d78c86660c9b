#include "FormulaOfX.h"
#include "ExtendedText.h"
#include "FieldNumber.h"
#include "MyMath.h"
#include "SubstituteVariable.h"

FormulaOfX::FormulaOfX(const QString& formula, QChar userSeparator)
    : prepared_(PrepareFormula(FormulaText(formula, userSeparator)))
{
}

long double FormulaOfX::At(long double x) const
{
    return ExtendedFromText(CalcFormula(SubstituteVariable(prepared_, x)), QLatin1Char(','));
}
