/*
 * Rounds a step's result in two matching ways: as the text the next step reads, and directly as
 * the number that text stands for.
 */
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
    // ExpandExponent counts positions from 1 and leaves its text in the thread's Otv.
    ExpandExponent(text, e + 1);
    return Otv.Resh;
}

long double ResultValue(long double value)
{
    // Far enough beyond 10^±30 that no rounding brings a value back within.
    constexpr long double kSurelyLarge = 1e40L;
    constexpr long double kSurelySmall = 1e-40L;
    const long double magnitude = std::fabs(value);
    if (magnitude == 0.0L || magnitude >= kSurelyLarge || magnitude < kSurelySmall)
        return 0.0L;
    const FifteenDigits rounded = RoundToFifteenDigits(magnitude);
    // Tested after rounding, which can raise the exponent: 9,9999999999999999E30 rounds to 1E31
    // and gives 0.
    if (rounded.exponent > kLargestExpandedExponent || rounded.exponent < -kLargestExpandedExponent)
        return 0.0L;
    const long double back = FifteenDigitsValue(rounded);
    return value < 0 ? -back : back;
}
