#include "MyMath.h"
#include "Operand.h"
#include "ReductionRules.h"
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

thread_local TOtv Otv;

// Every rule below is one walk from the left over the text, so an
// evaluation costs about as much as its formula is long. The rules say
// "find the first item, reduce it, start again": an item reduced turns into
// a number text, which starts no item, and what stands before it was already
// passed, so each walk goes on from the result instead of starting again,
// and gives the same text.

namespace {

qsizetype impureCount(QStringView text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !IsPureChar(c); });
}

bool isPure(QStringView text)
{
    return std::all_of(text.begin(), text.end(), IsPureChar);
}

// Each operator of the level from the left, its left operand being the end
// of what is already reduced, so a chain "1+2+3" is one walk. The step works
// on the reduced text with the operator and its right operand put after it.
void reduceOperators(QString& group, const std::array<Operator, 2>& operators)
{
    const QChar first(operators[0].character);
    const QChar second(operators[1].character);
    const auto isOperator = [&](QChar c) { return c == first || (c == second && second != QChar()); };
    const QChar* const text = group.constData();
    const qsizetype size = group.size();
    qsizetype i = std::find_if(text, text + size, isOperator) - text;
    if (i == size)
        return;
    QString reduced;
    reduced.reserve(size + 32);
    reduced.append(text, i);
    while (i < size) {
        const qsizetype next = std::find_if(text + i, text + size, isOperator) - text;
        reduced.append(text + i, next - i);
        if (next == size)
            break;
        const qsizetype rightEnd = OperandEndFrom(group, next + 1);
        const qsizetype position = reduced.size() + 1;
        reduced.append(text + next, rightEnd - next);
        CalcOperation(reduced, position, text[next] == first ? operators[0].tag : operators[1].tag);
        reduced.truncate(Otv.StartStr - 1);
        reduced.append(Otv.Resh);
        i = rightEnd;
    }
    group.swap(reduced);
}

// Each function of these names (tested in their order at each position)
// from the left; a name must end before the last character. The names are
// as wide as the first, or one narrower.
void reduceFunctions(QString& group, std::span<const QStringView> names)
{
    const qsizetype width = names.front().size();
    const qsizetype narrowest = names.back().size();
    const QChar* const text = group.constData();
    const qsizetype size = group.size();
    QString reduced;
    qsizetype copied = 0;  // what is not yet in `reduced`
    for (qsizetype i = 0; i + narrowest < size;) {
        const bool spaced = text[i + width - 1] == u' ' || text[i + narrowest - 1] == u' ';
        const auto name = !spaced ? names.end() : std::find_if(names.begin(), names.end(), [&](QStringView n) {
            return i + n.size() < size && std::equal(n.begin(), n.end(), text + i);
        });
        if (name == names.end()) {
            ++i;
            continue;
        }
        const qsizetype argumentEnd = OperandEndFrom(group, i + name->size());
        if (reduced.isNull())
            reduced.reserve(size + 32);
        reduced.append(text + copied, i - copied);
        const qsizetype position = reduced.size() + 1;
        reduced.append(text + i, argumentEnd - i);
        CalcFunction(reduced, position, name->chopped(1));
        reduced.truncate(Otv.StartStr - 1);
        reduced.append(Otv.Resh);
        i = copied = argumentEnd;
    }
    if (reduced.isNull())
        return;
    reduced.append(text + copied, size - copied);
    group.swap(reduced);
}

void reduceLevel(QString& group, int level)
{
    if (level != kFunctionLevel) {
        reduceOperators(group, kOperators[level - 1]);
        return;
    }
    reduceFunctions(group, kShortFunctions);
    reduceFunctions(group, kLongFunctions);
}

void stripOuterPair(QString& text)
{
    if (text.startsWith(u'('))
        text.remove(0, 1);
    if (text.endsWith(u')'))
        text.chop(1);
}

// A group reduced level by level, without its own parentheses.
QString reducedGroup(QString group)
{
    for (int level = 1; level <= kLevels; ++level)
        reduceLevel(group, level);
    stripOuterPair(group);
    return group;
}

// The middle of a group's unreducible remainder, such as the "(a )" of
// «((a )A )», can take part in no later step: its operators are all gone,
// it holds no function name any more, and no name from outside reaches
// more than four characters into it, nor an operand past a character that
// is none. Such a middle is kept aside and one placeholder stands for it, so
// the enclosing groups do not read it again at every level; the remainder
// handed back has it put back.
class Middles {
public:
    explicit Middles(QStringView formula) : formula_(formula) {}

    QString keptAside(QString remainder)
    {
        qsizetype first = kReach;
        while (first < remainder.size() && IsOperandChar(remainder[first]))
            ++first;
        qsizetype last = remainder.size() - kReach;
        while (last > first && IsOperandChar(remainder[last - 1]))
            --last;
        if (last - first < kShortest || kept_.size() == kPlaceholders || !usable())
            return remainder;
        kept_.push_back(remainder.sliced(first, last - first));
        remainder.replace(first, last - first, QChar(kFirstPlaceholder + static_cast<char16_t>(kept_.size() - 1)));
        return remainder;
    }

    QString putBack(QStringView text) const
    {
        QString whole;
        whole.reserve(text.size());
        for (const QChar c : text) {
            if (!kept_.empty() && isPlaceholder(c))
                whole.append(putBack(kept_[c.unicode() - kFirstPlaceholder]));
            else
                whole.append(c);
        }
        return whole;
    }

private:
    static constexpr qsizetype kReach = 4;                 // the longest name and its space, but one
    static constexpr qsizetype kShortest = 16;             // shorter middles are read again
    static constexpr char16_t kFirstPlaceholder = 0xE000;  // the private-use characters
    static constexpr std::size_t kPlaceholders = 0xF900 - 0xE000;

    static bool isPlaceholder(QChar c)
    {
        return c.unicode() >= kFirstPlaceholder && c.unicode() < kFirstPlaceholder + kPlaceholders;
    }

    // A formula that holds placeholder characters of its own keeps all.
    bool usable()
    {
        if (!usable_)
            usable_ = std::none_of(formula_.begin(), formula_.end(), isPlaceholder);
        return *usable_;
    }

    QStringView formula_;
    std::optional<bool> usable_;
    std::vector<QString> kept_;
};

}

QString CalcFormula(const QString& formula)
{
    // The pair put around the formula would make "x)+(x" look balanced:
    // the nesting is the formula's own.
    const QString s = NestsProperly(formula) ? PrepareFormula(u'(' + formula + u')') : QStringLiteral("0");

    // The innermost group is the one that the first ")" closes: walking
    // from the left, each ")" closes the group its "(" opened, and the
    // reduced group stands in its place. The walk stops as soon as the
    // whole text, reduced part and rest, is pure.
    Middles middles(s);
    qsizetype impure = impureCount(s);
    const QChar* const source = s.constData();
    const qsizetype size = s.size();
    QString text;
    text.reserve(size + 32);
    QVarLengthArray<qsizetype, 64> opens;
    qsizetype i = 0;
    while (i < size && impure > 0) {
        qsizetype close = i;
        for (; close < size && source[close] != u')'; ++close)
            if (source[close] == u'(')
                opens.push_back(text.size() + close - i);
        text.append(source + i, close - i);
        i = close;
        if (close == size)
            break;
        const qsizetype open = opens.back();
        opens.removeLast();
        text.append(source[i++]);
        const QStringView group = QStringView(text).sliced(open);
        const qsizetype groupImpure = impureCount(group);
        // A parenthesised number such as «(~5)» only loses its parentheses.
        if (groupImpure == 0) {
            text.chop(1);
            text.remove(open, 1);
            continue;
        }
        QString reduced = reducedGroup(group.toString());
        if (!isPure(reduced))
            reduced = middles.keptAside(std::move(reduced));
        impure += impureCount(reduced) - groupImpure;
        text.truncate(open);
        text.append(reduced);
    }
    text.append(source + i, size - i);

    if (impure > 0) {
        // No ")" is left: the whole text is the last group.
        text = reducedGroup(text);
        if (!isPure(text)) {
            // Nothing is left that these rules can reduce: hand back the
            // remainder, bracketed so it never reads as a number.
            text = middles.putBack(text);
            text.replace(u'~', u'-');
            return u'(' + text + u')';
        }
    }
    // A number the user wrapped in parentheses of its own, «(x)» or
    // «((2))», is already reduced: only its brackets are left to drop.
    do
        stripOuterPair(text);
    while (text.startsWith(u'(') && text.endsWith(u')'));
    if (text.startsWith(u'~'))
        text[0] = u'-';
    return text;
}
