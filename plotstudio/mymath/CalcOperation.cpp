/*
 * Works out one binary operator inside a formula's text from the operand on either side, and
 * leaves the result in Otv for reduceOperators to put in their place.
 */
#include "Failure.h"
#include "MyMath.h"
#include "Operand.h"
#include "ResultText.h"
#include "StepOperation.h"

void CalcOperation(const QString& text, qsizetype position, QStringView tag)
{
    const qsizetype op = position - 1;
    const qsizetype leftStart = OperandStartBefore(text, op);
    const qsizetype rightEnd = OperandEndFrom(text, op + 1);
    const long double left = OperandValue(QStringView(text).sliced(leftStart, op - leftStart));
    const long double right = OperandValue(QStringView(text).sliced(op + 1, rightEnd - op - 1));
    const std::optional<StepOperation> operation = OperationOfTag(tag);
    if (!operation)
        throw Failure(QStringLiteral("Unknown operation \"%1\"").arg(tag));
    const QString result = ResultText(ApplyStep(*operation, left, right));
    Otv.Resh = result;
    // The 0-based half-open range becomes 1-based and inclusive: for "1+2", 0 and 3 become 1 and
    // 3.
    Otv.StartStr = leftStart + 1;
    Otv.EndStr = rightEnd;
}
