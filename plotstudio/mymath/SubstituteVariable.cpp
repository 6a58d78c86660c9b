#include "SubstituteVariable.h"
#include "ExtendedText.h"
#include <algorithm>
#include <cmath>

QString SubstituteVariable(const QString& prepared, long double x)
{
    const QString magnitude = ExtendedToPlainText(std::fabs(x), QLatin1Char(','));
    const bool negative = x < 0;
    // Each character read adds at most one sign and the magnitude.
    QString text(prepared.size() * (magnitude.size() + 1), Qt::Uninitialized);
    QChar* const first = text.data();
    QChar* out = first;
    for (const QChar c : prepared) {
        if (c != u'x' && c != u'X') {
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
