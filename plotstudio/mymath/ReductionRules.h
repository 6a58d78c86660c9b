#pragma once
#include <QChar>
#include <QStringView>
#include <array>

// The rules by which a group is reduced, read by the text evaluator and by
// the compiler of a formula alike.

// A text of only these characters needs no further reduction.
inline bool IsPureChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u',' || u == u'(' || u == u')' || u == u'~';
}

// Parentheses that close before they open ("x))+((x") would leave a ")"
// with no group to reduce.
inline bool NestsProperly(QStringView text)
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

// Names are tested with their space: "sinh x" is no "sin ". A long name's
// result starts no short name, so the short names are all gone before the
// long ones are looked for. The names of one walk are as wide as its first,
// or one narrower ("ln "), and come narrowest last.
constexpr QStringView kShortFunctions[] = {u"cos ", u"sin ", u"tan ", u"ctg ", u"log ", u"exp ", u"abs ", u"ln "};
constexpr QStringView kLongFunctions[] = {u"cosh ", u"sinh ", u"sqrt "};
