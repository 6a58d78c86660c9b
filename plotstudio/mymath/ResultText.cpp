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

long double ResultValue(long double value)
{
    long double result;
    if (QuickResultValue(value, kScalingMargin, result))
        return result;
    const FifteenDigits rounded = RoundToFifteenDigits(std::fabs(value));
    if (rounded.exponent > kLargestExpandedExponent || rounded.exponent < -kLargestExpandedExponent)
        return 0.0L;
    const long double back = FifteenDigitsValue(rounded);
    return value < 0 ? -back : back;
}
