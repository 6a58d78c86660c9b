#include "FloatFailures.h"
#include "MyMath.h"
#include "Operand.h"
#include "Power.h"
#include "ResultText.h"
#include "TextMatch.h"

namespace {

long double apply(QStringView tag, long double left, long double right)
{
    if (Spells(tag, u"step"))
        return Power(left, right);
    if (Spells(tag, u"umn"))
        return Checked(left * right);
    if (Spells(tag, u"del") || Spells(tag, u"drob"))
        return CheckedQuotient(left, right);
    if (Spells(tag, u"sum"))
        return Checked(left + right);
    if (Spells(tag, u"min"))
        return Checked(left - right);
    throw Failure(QStringLiteral("Unknown operation \"%1\"").arg(tag));
}

}

void CalcOperation(const QString& text, qsizetype position, QStringView tag)
{
    const qsizetype op = position - 1;
    const qsizetype leftStart = OperandStartBefore(text, op);
    const qsizetype rightEnd = OperandEndFrom(text, op + 1);
    const long double left = OperandValue(QStringView(text).sliced(leftStart, op - leftStart));
    const long double right = OperandValue(QStringView(text).sliced(op + 1, rightEnd - op - 1));
    const QString result = ResultText(apply(tag, left, right));
    Otv.Resh = result;
    Otv.StartStr = leftStart + 1;
    Otv.EndStr = rightEnd;
}
