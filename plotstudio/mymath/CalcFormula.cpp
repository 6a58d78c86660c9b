#include "MyMath.h"
#include <algorithm>
#include <array>
#include <span>

TOtv Otv;

namespace {

bool isPure(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u',' || u == u'(' || u == u')' || u == u'~'))
            return false;
    }
    return true;
}

// Parentheses that close before they open ("x))+((x") would leave a ")"
// with no group to reduce.
bool nestsProperly(QStringView text)
{
    qsizetype depth = 0;
    for (const QChar c : text) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return true;
}

struct Operator {
    char16_t character;
    QStringView tag;
};

// By level, 1 binding tightest; level 3 holds the functions.
constexpr int kLevels = 5;
constexpr int kFunctionLevel = 3;
constexpr std::array<std::array<Operator, 2>, kLevels> kOperators = {{
    {{{u'^', u"step"}, {0, {}}}},
    {{{u'&', u"umn"}, {u'\\', u"drob"}}},
    {{{0, {}}, {0, {}}}},
    {{{u'*', u"umn"}, {u'/', u"del"}}},
    {{{u'+', u"sum"}, {u'-', u"min"}}},
}};

// Names are tested with their space: "sinh x" is no "sin ".
constexpr QStringView kShortFunctions[] = {u"cos ", u"sin ", u"tan ", u"ctg ", u"log "};
constexpr QStringView kLongFunctions[] = {u"cosh ", u"sinh "};

void replaceReduced(QString& group)
{
    group.replace(Otv.StartStr - 1, Otv.EndStr - Otv.StartStr + 1, Otv.Resh);
}

// The first position holding one of the names (all of one width, tested in
// their order at each position); a name must end before the last character.
bool reduceFunction(QString& group, std::span<const QStringView> names)
{
    const qsizetype width = names.front().size();
    const QChar* const text = group.constData();
    for (qsizetype i = 0; i + width < group.size(); ++i) {
        if (text[i + width - 1] != u' ')
            continue;
        for (const QStringView name : names) {
            if (std::equal(name.begin(), name.end(), text + i)) {
                CalcFunction(group, i + 1, name.chopped(1));
                replaceReduced(group);
                return true;
            }
        }
    }
    return false;
}

bool reduceOperator(QString& group, const std::array<Operator, 2>& operators)
{
    const QChar first(operators[0].character);
    const QChar second(operators[1].character);
    const QChar* const text = group.constData();
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (text[i] == first || (text[i] == second && second != QChar())) {
            CalcOperation(group, i + 1, text[i] == first ? operators[0].tag : operators[1].tag);
            replaceReduced(group);
            return true;
        }
    }
    return false;
}

// Runs one reduction step at the level and reports whether it found one.
bool reduceOnce(QString& group, int level)
{
    if (level == kFunctionLevel)
        return reduceFunction(group, kShortFunctions) || reduceFunction(group, kLongFunctions);
    return reduceOperator(group, kOperators[level - 1]);
}

void stripOuterPair(QString& text)
{
    if (text.startsWith(u'('))
        text.remove(0, 1);
    if (text.endsWith(u')'))
        text.chop(1);
}

}

QString CalcFormula(const QString& formula)
{
    // The pair put around the formula would make "x)+(x" look balanced:
    // the nesting is the formula's own.
    QString s = nestsProperly(formula) ? PrepareFormula(u'(' + formula + u')') : QStringLiteral("0");

    while (!isPure(s)) {
        const qsizetype close = s.indexOf(u')');
        const bool positioned = close >= 0;
        const qsizetype open = positioned ? s.lastIndexOf(u'(', close) : 0;
        const qsizetype length = positioned ? close - open + 1 : s.size();
        QString group = s.mid(open, length);
        if (isPure(group)) {
            s.replace(open, length, group.constData() + 1, length - 2);
            continue;
        }
        for (int level = 1; level <= kLevels; ++level)
            while (reduceOnce(group, level)) {
            }
        stripOuterPair(group);
        if (!positioned && !isPure(group)) {
            // Nothing is left that these rules can reduce: hand back the
            // remainder, bracketed so it never reads as a number.
            group.replace(u'~', u'-');
            return u'(' + group + u')';
        }
        s.replace(open, length, group);
    }
    // A number the user wrapped in parentheses of its own, «(x)» or
    // «((2))», is already reduced: only its brackets are left to drop.
    do
        stripOuterPair(s);
    while (s.startsWith(u'(') && s.endsWith(u')'));
    if (s.startsWith(u'~'))
        s[0] = u'-';
    return s;
}
