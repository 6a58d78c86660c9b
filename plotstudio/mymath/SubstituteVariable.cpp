#include "SubstituteVariable.h"
#include "ExtendedText.h"
#include <algorithm>
#include <cmath>

namespace {

// The "x" of the function name "exp" is no variable.
bool isNameOfExp(const QString& text, qsizetype i)
{
    return i > 0 && text[i - 1] == u'e' && i + 1 < text.size() && text[i + 1] == u'p';
}

}

QString SubstituteVariable(const QString& prepared, long double x)
{
    const QString magnitude = ExtendedToPlainText(std::fabs(x), QLatin1Char(','));
    const bool negative = x < 0;
    // Each character read adds at most one sign and the magnitude.
    QString text(prepared.size() * (magnitude.size() + 1), Qt::Uninitialized);
    QChar* const first = text.data();
    QChar* out = first;
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const QChar c = prepared[i];
        if ((c != u'x' && c != u'X') || isNameOfExp(prepared, i)) {
            *out++ = c;
            continue;
        }
        if (negative) {
            const QChar before = out == first ? QChar() : out[-1];
            if (before == u'~' || (out - first == 1 && before == u'-'))
                --out;
            else if (before == u'^' || before == u'\\')
                *out++ = u'~';
            else
                *out++ = u'-';
        }
        out = std::copy(magnitude.cbegin(), magnitude.cend(), out);
    }
    text.truncate(out - first);
    return text;
}
