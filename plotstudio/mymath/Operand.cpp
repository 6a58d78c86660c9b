/*
 * Finds the ends of an operand by scanning outwards from an index, and turns its text into a
 * number.
 */
#include "Operand.h"
#include "ExtendedText.h"
#include <QVarLengthArray>

qsizetype OperandStartBefore(const QString& text, qsizetype index)
{
    while (index > 0 && IsOperandChar(text[index - 1]))
        --index;
    return index;
}

qsizetype OperandEndFrom(const QString& text, qsizetype index)
{
    const qsizetype size = text.size();
    while (index < size && IsOperandChar(text[index]))
        ++index;
    return index;
}

long double OperandValue(QStringView operand)
{
    // Up to 64 characters, the copy that takes the "-" signs stays on the stack.
    QVarLengthArray<QChar, 64> signed_(operand.size());
    for (qsizetype i = 0; i < operand.size(); ++i)
        signed_[i] = operand[i] == u'~' ? QChar(u'-') : operand[i];
    return ExtendedFromText(QStringView(signed_.constData(), signed_.size()), QLatin1Char(','));
}
