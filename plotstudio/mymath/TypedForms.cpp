#include "TypedForms.h"
#include "ReductionRules.h"
#include "TextMatch.h"
#include <vector>

namespace {

// The long double nearest to pi, to more digits than a step result keeps,
// so that the number read is pi itself and not pi rounded to 15 digits.
constexpr QStringView kPi = u"(3,14159265358979323846)";

// Every group closes after it opens, and all close.
bool nestsProperly(const QString& text)
{
    return NestsProperly(text) && text.count(u'(') == text.count(u')');
}

// The length of the function name the text ends with, 0 when it ends with
// none; the longer names are tested first, "sinh" being no "sin" and "h".
qsizetype functionNameAtEnd(QStringView text)
{
    for (const QStringView name :
         {u"sinh", u"cosh", u"sqrt", u"sin", u"cos", u"tan", u"ctg", u"log", u"exp", u"abs", u"ln"})
        if (text.endsWith(name))
            return name.size();
    return 0;
}

// Whether the sign before `index` of the text, a "-" or "~", is the sign
// of what follows: the rewriting rules read a "-" at the start, or after
// one of "*&/+-( ", as a sign.
bool signBefore(QStringView text, qsizetype index)
{
    if (index == 0 || (text[index - 1] != u'-' && text[index - 1] != u'~'))
        return false;
    return text[index - 1] == u'~' || index == 1 || QStringView(u"*&/+-( ").contains(text[index - 2]);
}

// Appends pi; a signed one as the negative number itself, "~3,14…", since
// the rules leave a sign before a group that holds a number alone.
void appendPi(QString& text)
{
    if (!signBefore(text, text.size())) {
        text.append(kPi);
        return;
    }
    text.back() = u'~';
    text.append(kPi.mid(1, kPi.size() - 2));
}

// Whether a character after pi begins a factor the rules multiply it by
// ("x", a function's name, a group).
bool startsOperand(QChar c)
{
    return (c >= u'a' && c <= u'z') || c == u'(';
}

}

// A call is put in parentheses of its own, "sin(x)^2" becoming
// "(sin (x))^2": the function applies to what its parentheses hold, as
// people read it, and the power to the function's value. A signed call is
// a subtraction from 0, "-sin(x)" becoming "(0-(sin (x)))": the rules
// cannot put a sign before a negative value.
QString TypedFormula(const QString& formula)
{
    if (!nestsProperly(formula))
        return formula;
    QString text;
    text.reserve(formula.size() + 16);
    std::vector<qsizetype> closing;  // for each "(" not yet closed: the ")" its close puts
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula[i];
        // pi alone in a signed group, "-(pi)", reads as "-pi".
        const bool signedPiGroup = c == u'(' && SpellsAt(formula, i + 1, u"pi)") && functionNameAtEnd(text) == 0
                                   && signBefore(text, text.size());
        if (signedPiGroup || SpellsAt(formula, i, u"pi")) {
            appendPi(text);
            i += signedPiGroup ? 3 : 1;
            // "2pi x" is a product, as it reads: the spaces go.
            qsizetype next = i + 1;
            while (next < formula.size() && formula[next] == u' ')
                ++next;
            if (next > i + 1 && next < formula.size() && startsOperand(formula[next]))
                i = next - 1;
        } else if (c == u'(') {
            const qsizetype name = functionNameAtEnd(text);
            const qsizetype start = text.size() - name;
            const bool signedCall = name > 0 && signBefore(text, start);
            closing.push_back(name == 0 ? 1 : signedCall ? 3 : 2);
            if (signedCall)
                text.replace(start - 1, 1, QStringLiteral("(0-("));
            else if (name > 0)
                text.insert(start, u'(');
            if (name > 0)
                text.append(u' ');
            text.append(c);
        } else if (c == u')') {
            text.append(QString(closing.back(), u')'));
            closing.pop_back();
        } else {
            text.append(c);
        }
    }
    return text;
}
