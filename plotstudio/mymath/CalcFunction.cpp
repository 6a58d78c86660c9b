#include "FloatFailures.h"
#include "MyMath.h"
#include "Operand.h"
#include "ResultText.h"
#include "TextMatch.h"
#include <cmath>

namespace {

// A logarithm's argument: 0 is a division by zero, a negative number an
// invalid operation.
long double logarithmArgument(long double a)
{
    if (a == 0.0L)
        throw DivisionByZero();
    if (a < 0.0L)
        throw InvalidOperation();
    return a;
}

long double apply(QStringView name, long double a)
{
    if (Spells(name, u"cos"))
        return std::cos(a);
    if (Spells(name, u"sin"))
        return std::sin(a);
    if (Spells(name, u"tan"))
        return CheckedQuotient(std::sin(a), std::cos(a));
    if (Spells(name, u"ctg"))
        return CheckedQuotient(std::cos(a), std::sin(a));
    if (Spells(name, u"log"))
        return std::log10(logarithmArgument(a));
    if (Spells(name, u"sinh"))
        return a == 0.0L ? 0.0L : Checked((Checked(std::exp(a)) - Checked(std::exp(-a))) / 2);
    if (Spells(name, u"cosh"))
        return a == 0.0L ? 1.0L : Checked((Checked(std::exp(a)) + Checked(std::exp(-a))) / 2);
    // The functions added for formulas as people type them.
    if (Spells(name, u"exp"))
        return Checked(std::exp(a));
    if (Spells(name, u"ln"))
        return std::log(logarithmArgument(a));
    if (Spells(name, u"sqrt")) {
        if (a < 0.0L)
            throw InvalidOperation();
        return std::sqrt(a);
    }
    if (Spells(name, u"abs"))
        return std::fabs(a);
    throw Failure(QStringLiteral("Unknown function \"%1\"").arg(name));
}

}

void CalcFunction(const QString& text, qsizetype position, QStringView name)
{
    const qsizetype argumentStart = qMin(position - 1 + name.size() + 1, text.size());
    const qsizetype argumentEnd = OperandEndFrom(text, argumentStart);
    const long double argument =
        OperandValue(QStringView(text).sliced(argumentStart, argumentEnd - argumentStart));
    const QString result = ResultText(apply(name, argument));
    Otv.Resh = result;
    Otv.StartStr = position;
    Otv.EndStr = argumentEnd;
}
