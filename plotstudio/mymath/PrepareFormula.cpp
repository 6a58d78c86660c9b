#include "MyMath.h"
#include "TextMatch.h"
#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Tested at every digit of the formula, so the first letter picks the names
// to compare.
bool functionNameAt(QStringView text, qsizetype i)
{
    if (i >= text.size())
        return false;
    switch (text[i].unicode()) {
    case u's': return SpellsAt(text, i, u"sin") || SpellsAt(text, i, u"sqr");
    case u'c': return SpellsAt(text, i, u"cos") || SpellsAt(text, i, u"ctg");
    case u't': return SpellsAt(text, i, u"tan");
    case u'l': return SpellsAt(text, i, u"log") || SpellsAt(text, i, u"ln");
    case u'e': return SpellsAt(text, i, u"exp");
    case u'a': return SpellsAt(text, i, u"abs");
    default: return false;
    }
}

// A "-" after one of these is the sign of the number that follows.
bool precedesSign(QChar c)
{
    switch (c.unicode()) {
    case u'*':
    case u'&':
    case u' ':
    case u'/':
    case u'+':
    case u'-':
    case u'(': return true;
    default: return false;
    }
}

}

// Each rule only ever inserts after the position it looks at, and what it
// inserts ("*", "0", "&") completes no pattern at that or an earlier
// position, so one pass from the left, copying as it goes, gives what
// rescanning from the start after every insertion would give.
QString PrepareFormula(const QString& formula)
{
    qsizetype depth = 0;
    for (const QChar c : formula)
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
    if (depth != 0)
        return QStringLiteral("0");

    // A digit or ")" directly before a function name: the product binds as
    // loosely as "*" ("2sin x" is 2*sin(x)). Each rule adds at most one
    // character per character read, so the copies are sized beforehand.
    // A prepared text, as the evaluator prepares once more, has them all.
    const auto needsProduct = [&](qsizetype i) {
        const QChar c = formula.at(i);
        return (isDigit(c) || c == u')') && functionNameAt(formula, i + 1);
    };
    qsizetype firstProduct = 0;
    while (firstProduct < formula.size() && !needsProduct(firstProduct))
        ++firstProduct;
    QString named = formula;
    if (firstProduct < formula.size()) {
        named = QString(2 * formula.size(), Qt::Uninitialized);
        QChar* out = std::copy(formula.cbegin(), formula.cbegin() + firstProduct, named.data());
        for (qsizetype i = firstProduct; i < formula.size(); ++i) {
            *out++ = formula.at(i);
            if (needsProduct(i))
                *out++ = u'*';
        }
        named.truncate(out - named.constData());
    }

    QString text(2 * named.size(), Qt::Uninitialized);
    QChar* const first = text.data();
    QChar* out = first;
    for (qsizetype i = 0; i < named.size(); ++i) {
        QChar d = named.at(i);
        if (out != first) {
            const QChar c = out[-1];
            if (!isDigit(c) && d == u',')
                *out++ = u'0';
            else if ((isDigit(c) || c == u')') && (d == u'(' || (d >= u'a' && d <= u'z')))
                *out++ = u'&';
            else if (precedesSign(c) && d == u'-')
                d = u'~';
        }
        *out++ = d;
    }
    text.truncate(out - first);
    return text;
}
