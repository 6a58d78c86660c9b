#pragma once
#include <QString>
#include <QStringView>

// An operand of a reduction step: the run of digits, "," and "~" that
// stands next to an operator or after a function's space.

// Whether the character belongs to an operand: a digit, "," or "~".
inline bool IsOperandChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'~';
}

// 0-based index of the first character of the run that ends just before
// `index` (equal to `index` when the run is empty).
qsizetype OperandStartBefore(const QString& text, qsizetype index);

// 0-based index just past the run that starts at `index`.
qsizetype OperandEndFrom(const QString& text, qsizetype index);

// The operand's value, each "~" read as "-"; an operand that does not
// convert fails with "'%s' is not a valid floating point value".
long double OperandValue(QStringView operand);
