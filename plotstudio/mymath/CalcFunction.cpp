/*
 * Computes one named function of the operand after it and leaves the result's text and 1-based
 * span in Otv, where the caller picks it up.
 */
#include "Failure.h"
#include "MyMath.h"
#include "Operand.h"
#include "ResultText.h"
#include "StepOperation.h"

void CalcFunction(const QString& text, qsizetype position, QStringView name)
{
    // The extra 1 skips the space after the name; the cap keeps the start inside the text.
    const qsizetype argumentStart = qMin(position - 1 + name.size() + 1, text.size());
    const qsizetype argumentEnd = OperandEndFrom(text, argumentStart);
    const long double argument = OperandValue(QStringView(text).sliced(argumentStart, argumentEnd - argumentStart));
    const std::optional<StepOperation> function = FunctionOfName(name);
    if (!function)
        throw Failure(QStringLiteral("Unknown function \"%1\"").arg(name));
    const QString result = ResultText(ApplyStep(*function, argument, 0.0L));
    Otv.Resh = result;
    Otv.StartStr = position;
    Otv.EndStr = argumentEnd;
}
