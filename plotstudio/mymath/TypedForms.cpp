#include "TypedForms.h"
#include "TextMatch.h"
#include <vector>

namespace {

// The long double nearest to pi, to more digits than a step result keeps,
// so that the number read is pi itself and not pi rounded to 15 digits.
constexpr QStringView kPi = u"(3,14159265358979323846)";

bool nestsProperly(const QString& text)
{
    qsizetype depth = 0;
    for (const QChar c : text) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// The length of the function name the text ends with, 0 when it ends with
// none; the longer names are tested first, "sinh" being no "sin" and "h".
qsizetype functionNameAtEnd(QStringView text)
{
    for (const QStringView name : {u"sinh", u"cosh", u"sqrt", u"sin", u"cos", u"tan", u"ctg", u"log", u"exp", u"abs",
                                   u"ln"})
        if (text.endsWith(name))
            return name.size();
    return 0;
}

}

// A call is put in parentheses of its own, "sin(x)^2" becoming
// "(sin (x))^2": the function applies to what its parentheses hold, as
// people read it, and the power to the function's value.
QString TypedFormula(const QString& formula)
{
    if (!nestsProperly(formula))
        return formula;
    QString text;
    text.reserve(formula.size() + 16);
    std::vector<bool> callOpen; // for each "(" not yet closed: whether it opens a call
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula[i];
        if (SpellsAt(formula, i, u"pi")) {
            text.append(kPi);
            ++i;
        } else if (c == u'(') {
            const qsizetype name = functionNameAtEnd(text);
            callOpen.push_back(name > 0);
            if (name > 0)
                text.insert(text.size() - name, u'(').append(u' ');
            text.append(c);
        } else if (c == u')') {
            text.append(callOpen.back() ? QStringView(u"))") : QStringView(u")"));
            callOpen.pop_back();
        } else {
            text.append(c);
        }
    }
    return text;
}
