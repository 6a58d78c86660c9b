#include "FormulaCompiler.h"
#include "ExtendedText.h"
#include "Failure.h"
#include "MyMath.h"
#include "Operand.h"
#include "ReductionRules.h"
#include "SubstituteVariable.h"
#include <algorithm>
#include <span>

namespace {

// A formula that the steps cannot be shown to follow.
struct Refused {};

// A character of the text, or a number known only at run time: x's
// magnitude or a step's result, whose text is a run of digits, "," and "~".
struct Symbol {
    static constexpr std::int32_t kCharacter = -1;
    char16_t character = 0;
    std::int32_t slot = kCharacter;

    bool isNumber() const { return slot != kCharacter; }
    bool is(char16_t c) const { return !isNumber() && character == c; }
    bool isOperandPart() const { return isNumber() || IsOperandChar(QChar(character)); }
    bool isPure() const { return isNumber() || IsPureChar(QChar(character)); }
};
using Symbols = std::vector<Symbol>;
using Run = std::span<const Symbol>;

bool isPure(Run text)
{
    return std::all_of(text.begin(), text.end(), [](Symbol s) { return s.isPure(); });
}

qsizetype impureCount(Run text)
{
    return std::count_if(text.begin(), text.end(), [](Symbol s) { return !s.isPure(); });
}

bool spellsAt(Run text, std::size_t i, QStringView word)
{
    for (qsizetype k = 0; k < word.size(); ++k)
        if (!text[i + static_cast<std::size_t>(k)].is(word[k].unicode()))
            return false;
    return true;
}

void stripOuterPair(Symbols& text)
{
    if (!text.empty() && text.front().is(u'('))
        text.erase(text.begin());
    if (!text.empty() && text.back().is(u')'))
        text.pop_back();
}

// x put into the prepared text as SubstituteVariable puts it, as one symbol.
struct SymbolWriter {
    Symbols& out;

    qsizetype count() const { return static_cast<qsizetype>(out.size()); }
    // A number's text has no sign of its own and ends with a digit.
    QChar last() const { return out.back().isNumber() ? QChar(u'0') : QChar(out.back().character); }
    void dropLast() { out.pop_back(); }
    void put(QChar c) { out.push_back({c.unicode()}); }
    void putMagnitude() { out.push_back({u'0', 0}); }
};

// The text as CalcFormula prepares it once more, with x put in. Every rule
// of the preparation sees a number's text as it sees one digit: it begins
// and ends with a digit, and nothing inside it matches a rule. So a digit
// stands for each, and the prepared text is read back against the symbols:
// the preparation only inserts ("*", "&", a "0" before ",") and turns "-"
// into "~", and no inserted character is the one it is inserted before.
Symbols preparedOnceMore(const Symbols& substituted)
{
    QString marked(u'(');
    for (const Symbol& s : substituted)
        marked += s.isNumber() ? QChar(u'1') : QChar(s.character);
    marked += u')';
    const QString text = PrepareFormula(marked);
    Symbols out;
    out.reserve(static_cast<std::size_t>(text.size()));
    std::size_t j = 0;  // the symbol of `marked` next to be matched
    for (const QChar c : text) {
        const bool matches =
            j < substituted.size() + 2
            && (c == marked[static_cast<qsizetype>(j)] || (c == u'~' && marked[static_cast<qsizetype>(j)] == u'-'));
        if (!matches) {
            out.push_back({c.unicode()});
            continue;
        }
        const bool inner = j > 0 && j <= substituted.size();
        out.push_back(inner && substituted[j - 1].isNumber() ? substituted[j - 1] : Symbol{c.unicode()});
        ++j;
    }
    if (j != substituted.size() + 2)
        throw Refused();
    return out;
}

class Compiler {
public:
    FormulaSteps compile(const QString& prepared, bool negativeX)
    {
        if (!NestsProperly(prepared))
            throw Refused();
        Symbols substituted;
        SymbolWriter writer{substituted};
        SubstituteVariableInto(prepared, negativeX, writer);
        Symbols text = reduced(preparedOnceMore(substituted));
        do
            stripOuterPair(text);
        while (!text.empty() && text.front().is(u'(') && text.back().is(u')'));
        steps_.result = operand(text, Reading::Result);
        for (FormulaStep& step : steps_.steps)
            for (StepOperand* o : {&step.a, &step.b})
                placeConstant(*o);
        placeConstant(steps_.result);
        return std::move(steps_);
    }

private:
    // Constants take their slots after the steps once all steps are known.
    static constexpr std::uint32_t kFirstConstant = 1U << 30;

    void placeConstant(StepOperand& operand) const
    {
        if (operand.slot >= kFirstConstant)
            operand.slot = operand.slot - kFirstConstant + 1 + static_cast<std::uint32_t>(steps_.steps.size());
    }

    // A step's operand converts with every "~" read as "-"; the result of
    // the whole formula with only its first.
    enum class Reading { Operand, Result };

    StepOperand operand(Run run, Reading reading)
    {
        if (run.size() == 1 && run[0].isNumber())
            return {static_cast<std::uint32_t>(run[0].slot), false};
        if (run.size() == 2 && run[0].is(u'~') && run[1].isNumber())
            return {static_cast<std::uint32_t>(run[1].slot), true};
        if (std::any_of(run.begin(), run.end(), [](Symbol s) { return s.isNumber(); }))
            throw Refused();
        QString text;
        for (const Symbol& s : run)
            text += QChar(s.character);
        try {
            long double value;
            if (reading == Reading::Operand) {
                value = OperandValue(text);
            } else {
                if (text.startsWith(u'~'))
                    text[0] = u'-';
                value = ExtendedFromText(text, QLatin1Char(','));
            }
            steps_.constants.push_back(value);
        } catch (const Failure&) {
            throw Refused();
        }
        return {kFirstConstant + static_cast<std::uint32_t>(steps_.constants.size() - 1), false};
    }

    Symbol step(StepOperation operation, StepOperand a, StepOperand b)
    {
        steps_.steps.push_back({operation, a, b});
        return {u'0', static_cast<std::int32_t>(steps_.steps.size())};
    }

    // As CalcFormula walks: each ")" closes the group its "(" opened, the
    // reduced group stands in its place, and the walk stops once the whole
    // text is pure.
    Symbols reduced(const Symbols& s)
    {
        qsizetype impure = impureCount(s);
        Symbols text;
        text.reserve(s.size());
        std::vector<std::size_t> opens;
        std::size_t i = 0;
        while (i < s.size() && impure > 0) {
            std::size_t close = i;
            for (; close < s.size() && !s[close].is(u')'); ++close)
                if (s[close].is(u'('))
                    opens.push_back(text.size() + close - i);
            text.insert(text.end(), s.begin() + static_cast<std::ptrdiff_t>(i),
                        s.begin() + static_cast<std::ptrdiff_t>(close));
            i = close;
            if (close == s.size())
                break;
            const std::size_t open = opens.back();
            opens.pop_back();
            text.push_back(s[i++]);
            const Run group = Run(text).subspan(open);
            const qsizetype groupImpure = impureCount(group);
            if (groupImpure == 0) {
                text.pop_back();
                text.erase(text.begin() + static_cast<std::ptrdiff_t>(open));
                continue;
            }
            Symbols reduced = reducedGroup(Symbols(group.begin(), group.end()));
            // What no rule reduces is left to the text evaluator.
            if (!isPure(reduced))
                throw Refused();
            impure -= groupImpure;
            text.resize(open);
            text.insert(text.end(), reduced.begin(), reduced.end());
        }
        text.insert(text.end(), s.begin() + static_cast<std::ptrdiff_t>(i), s.end());
        if (impure > 0)
            throw Refused();
        return text;
    }

    Symbols reducedGroup(Symbols group)
    {
        for (int level = 1; level <= kLevels; ++level) {
            if (level == kFunctionLevel) {
                reduceFunctions(group, kShortFunctions);
                reduceFunctions(group, kLongFunctions);
            } else {
                reduceOperators(group, kOperators[level - 1]);
            }
        }
        stripOuterPair(group);
        return group;
    }

    // Each operator of the level from the left, its left operand the end of
    // what is already reduced.
    void reduceOperators(Symbols& group, const std::array<Operator, 2>& operators)
    {
        const auto operatorAt = [&](Symbol s) -> const Operator* {
            for (const Operator& o : operators)
                if (o.character != 0 && s.is(o.character))
                    return &o;
            return nullptr;
        };
        Symbols out;
        out.reserve(group.size());
        for (std::size_t i = 0; i < group.size();) {
            const Operator* const o = operatorAt(group[i]);
            if (!o) {
                out.push_back(group[i++]);
                continue;
            }
            std::size_t rightEnd = i + 1;
            while (rightEnd < group.size() && group[rightEnd].isOperandPart())
                ++rightEnd;
            std::size_t leftStart = out.size();
            while (leftStart > 0 && out[leftStart - 1].isOperandPart())
                --leftStart;
            const StepOperand left = operand(Run(out).subspan(leftStart), Reading::Operand);
            const StepOperand right = operand(Run(group).subspan(i + 1, rightEnd - i - 1), Reading::Operand);
            const Symbol result = step(*OperationOfTag(o->tag), left, right);
            out.resize(leftStart);
            out.push_back(result);
            i = rightEnd;
        }
        group.swap(out);
    }

    // Each function of these names (as wide as the first, or one narrower,
    // tested in their order at each position) from the left; a name must
    // end before the last character.
    void reduceFunctions(Symbols& group, std::span<const QStringView> names)
    {
        const std::size_t width = static_cast<std::size_t>(names.front().size());
        const std::size_t narrowest = static_cast<std::size_t>(names.back().size());
        Symbols out;
        std::size_t copied = 0;
        for (std::size_t i = 0; i + narrowest < group.size();) {
            const bool spaced = group[i + width - 1].is(u' ') || group[i + narrowest - 1].is(u' ');
            const auto name = !spaced ? names.end() : std::find_if(names.begin(), names.end(), [&](QStringView n) {
                return i + static_cast<std::size_t>(n.size()) < group.size() && spellsAt(group, i, n);
            });
            if (name == names.end()) {
                ++i;
                continue;
            }
            const std::size_t nameWidth = static_cast<std::size_t>(name->size());
            std::size_t argumentEnd = i + nameWidth;
            while (argumentEnd < group.size() && group[argumentEnd].isOperandPart())
                ++argumentEnd;
            out.insert(out.end(), group.begin() + static_cast<std::ptrdiff_t>(copied),
                       group.begin() + static_cast<std::ptrdiff_t>(i));
            const StepOperand argument =
                operand(Run(group).subspan(i + nameWidth, argumentEnd - i - nameWidth), Reading::Operand);
            out.push_back(step(*FunctionOfName(name->chopped(1)), argument, StepOperand{}));
            i = copied = argumentEnd;
        }
        if (copied == 0)
            return;
        out.insert(out.end(), group.begin() + static_cast<std::ptrdiff_t>(copied), group.end());
        group.swap(out);
    }

    FormulaSteps steps_;
};

}

std::optional<FormulaSteps> CompileFormula(const QString& prepared, bool negativeX)
{
    try {
        return Compiler().compile(prepared, negativeX);
    } catch (const Refused&) {
        return std::nullopt;
    }
}
