#include "ResultText.h"
#include "ExtendedText.h"
#include "MyMath.h"

QString ResultText(long double value)
{
    QString text = ExtendedToText(value, QLatin1Char(','));
    if (text.startsWith(u'-'))
        text[0] = u'~';
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    ExpandExponent(text, e + 1);
    return Otv.Resh;
}
