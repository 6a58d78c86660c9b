#include "NumberFormat.h"
#include <charconv>
#include <cmath>

QString NumberToText(double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");  // -0 included
    // Rounded to 15 digits, the largest doubles would become a number beyond
    // every double ("1,79769313486232E308"), which no reader could take
    // back: they are shown as the largest 15-digit number below instead.
    constexpr double kLargestReadable = 1.79769313486231e308;
    if (std::fabs(value) > kLargestReadable)
        value = std::copysign(kLargestReadable, value);

    // The general form with 15 digits already switches to the exponent form
    // outside 1e-4 <= |rounded value| < 1e15 and drops trailing zeros; only
    // the spelling of the separator and the exponent differs ("1.5e+20").
    char chars[32];
    const auto result = std::to_chars(chars, chars + sizeof chars, value, std::chars_format::general, 15);
    QString text;
    text.reserve(result.ptr - chars);
    for (const char* c = chars; c < result.ptr; ++c) {
        if (*c == '.') {
            text.append(decimalSeparator);
        } else if (*c == 'e') {
            text.append(QLatin1Char('E'));
            ++c;
            if (*c == '-')
                text.append(QLatin1Char('-'));
            ++c;
            while (c + 1 < result.ptr && *c == '0')
                ++c;
            for (; c < result.ptr; ++c)
                text.append(QLatin1Char(*c));
            break;
        } else {
            text.append(QLatin1Char(*c));
        }
    }
    return text;
}
