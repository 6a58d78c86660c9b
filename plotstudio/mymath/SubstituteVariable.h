#pragma once
#include "FifteenDigits.h"
#include <QString>
#include <QStringView>
#include <cmath>

// Puts the value in place of every "x" and "X" of a prepared formula (but
// the "x" of the function name "exp"), always
// as a plain decimal number with its 15 significant digits (never in
// exponent form, which the evaluator cannot read: 5,42E-20 goes in as
// "0,0000000000000000000542").
// A negative value needs care where its "-" would meet something else:
// - right after a sign (a "~", or a "-" that opens the text) the two signs
//   cancel, so the magnitude takes the place of the sign and the variable
//   ("-x^2" at -3 is "3^2"; a sign binds tighter than "^");
// - right after "^" or "\", where a "-" reads as a subtraction, the value is
//   written with the evaluator's own sign "~" ("2^x" at -1 is "2^~1").
QString SubstituteVariable(const QString& prepared, long double x);

// The value that the magnitude put in for x reads back as.
inline long double SubstitutedMagnitude(const long double& x)
{
    return ReadBackStoredMagnitude(x);
}

// The "x" of the function name "exp" is no variable.
inline bool IsNameOfExp(QStringView text, qsizetype i)
{
    return i > 0 && text[i - 1] == u'e' && i + 1 < text.size() && text[i + 1] == u'p';
}

// The rules above for any writer of the outcome, which offers count(), the
// last() character written, dropLast(), put(QChar) and putMagnitude().
template <typename Writer>
void SubstituteVariableInto(QStringView prepared, bool negative, Writer& out)
{
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const QChar c = prepared[i];
        if ((c != u'x' && c != u'X') || IsNameOfExp(prepared, i)) {
            out.put(c);
            continue;
        }
        if (negative) {
            const QChar before = out.count() == 0 ? QChar() : out.last();
            if (before == u'~' || (out.count() == 1 && before == u'-'))
                out.dropLast();
            else if (before == u'^' || before == u'\\')
                out.put(u'~');
            else
                out.put(u'-');
        }
        out.putMagnitude();
    }
}
