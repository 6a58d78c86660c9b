#pragma once
#include <QChar>
#include <QString>

// The number in a field of the Creation tab. The evaluator's own separator
// "," is accepted, and so is the user's, so a user whose separator is "."
// may type "0.5" as well as "0,5". A text that is no number fails with
// "'%s' is not a valid floating point value" and the text as typed.
long double FieldNumber(const QString& text, QChar userSeparator);

// The formula as the evaluator reads it: where the user's separator is not
// ",", it is read as ",", the only separator the evaluator knows.
QString FormulaText(const QString& text, QChar userSeparator);
