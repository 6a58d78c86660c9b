/*
 * Turns the number around an "E" into plain digits in Otv.Resh: the mantissa is gathered leftwards
 * from the "E", the exponent rightwards, then the separator is dropped and set anew by the
 * exponent.
 */
#include "Failure.h"
#include "MyMath.h"
#include "ResultText.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int exponentValue(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // No digits after the "E", a sign among them or a value beyond int all end here.
    if (!ok)
        throw Failure(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

}

void ExpandExponent(const QString& text, qsizetype position)
{
    const qsizetype e = position - 1;

    qsizetype mantissaStart = e;
    while (mantissaStart > 0
           && (isDigit(text[mantissaStart - 1]) || text[mantissaStart - 1] == u',' || text[mantissaStart - 1] == u'~'))
        --mantissaStart;
    QString mantissa = text.mid(mantissaStart, e - mantissaStart);
    mantissa.replace(u'~', u'-');
    // The sign comes off first, so that the counts of digits before and after the separator hold
    // digits alone.
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);

    // A "-" right after the "E" is read as the evaluator's own sign.
    QString exponentText;
    for (qsizetype i = e + 1; i < text.size(); ++i) {
        const QChar c = (i == e + 1 && text[i] == u'-') ? QChar(u'~') : text[i];
        if (!isDigit(c) && c != u'~')
            break;
        exponentText += c == u'~' ? QChar(u'-') : c;
    }
    const int exponent = exponentValue(exponentText);
    if (exponent > kLargestExpandedExponent || exponent < -kLargestExpandedExponent) {
        Otv.Resh = QStringLiteral("0");
        return;
    }

    const qsizetype separator = mantissa.indexOf(u',');
    const qsizetype before = separator < 0 ? mantissa.size() : separator;
    const qsizetype after = separator < 0 ? 0 : mantissa.size() - separator - 1;
    if (separator >= 0)
        mantissa.remove(separator, 1);

    QString plain;
    if (exponent >= 0) {
        if (exponent >= after) {
            // "1,5E3" has one digit after the separator, so "15" gains two zeros: "1500".
            plain = mantissa + QString(exponent - after, u'0');
        } else {
            plain = mantissa;
            // "1,234E2" gives "1234" with the separator at 1 + 2: "123,4".
            plain.insert(before + exponent, u',');
        }
    } else {
        plain = QString(-exponent, u'0') + mantissa;
        plain.insert(1, u',');
    }
    Otv.Resh = plain;
    NormalizeNumber(Otv);
    if (negative)
        Otv.Resh.prepend(u'~');
}
