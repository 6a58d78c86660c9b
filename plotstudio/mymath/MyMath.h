#pragma once
#include <QString>
#include <QStringView>

// The formula evaluator of Plot studio. It works wholly by rewriting text:
// the innermost parenthesised group is reduced one operator or function at
// a time, each step replacing its operands by the text of its result.
// Numbers travel between steps as number texts: an optional "~" (minus),
// decimal digits and at most one ",". Every failure is a Failure carrying
// the message the user sees.

// What one reduction step hands back: the result text and the 1-based
// positions of the first and last character of the text it replaces.
struct TOtv {
    QString Resh;
    qsizetype StartStr = 0;
    qsizetype EndStr = 0;
};

// The result record shared by the routines below: one per thread, so one
// evaluation runs at a time on each thread, and threads evaluate points of
// a tabulation side by side.
extern thread_local TOtv Otv;

// Makes implicit products explicit ("2x" -> "2&x", "2sin x" -> "2*sin x"),
// puts "0" before a "," that follows no digit and marks the "-" of negative
// numbers as "~". Returns "0" when the counts of "(" and ")" differ.
QString PrepareFormula(const QString& formula);

// Evaluates a prepared formula whose variable has been replaced by numbers.
// Returns a number text with "-" as its sign, or, when the text cannot be
// reduced to a number, a text that is not a number and holds the remainder.
// Parentheses that do not balance, or that close before they open, give "0".
QString CalcFormula(const QString& formula);

// Applies the operator at 1-based position `position` of `text`; `tag` is
// one of "step", "umn", "del", "drob", "sum", "min". Writes Otv.
void CalcOperation(const QString& text, qsizetype position, QStringView tag);

// Applies the function whose name starts at 1-based position `position` of
// `text` ("cos", "sin", "tan", "ctg", "log", "sinh" or "cosh", and "exp",
// "ln", "sqrt" or "abs", the names the typed forms brought) to the number
// after its space. Writes Otv.
void CalcFunction(const QString& text, qsizetype position, QStringView name);

// Rewrites the number in exponent form around the "E" at 1-based position
// `position` of `text` as a plain number text in Otv.Resh; an exponent
// beyond 30 in magnitude gives "0".
void ExpandExponent(const QString& text, qsizetype position);

// Drops leading zeros, trailing fraction zeros and a lone "," of R.Resh,
// keeping a leading "-".
void NormalizeNumber(TOtv& R);
