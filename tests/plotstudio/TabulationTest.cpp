#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaOfX.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "Tabulation.h"
#include "TypedForms.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The fields of a Construct, and what it makes of them: the points' x, the
// step message, or a failure.
struct ConstructCase {
    const char* start;
    const char* end;
    const char* step;
    QChar separator;
    std::vector<long double> x;  // empty: no points
    bool invalidStep = false;
    const char* failure = nullptr;
};

struct Outcome {
    std::vector<long double> x;
    bool invalidStep = false;
    std::optional<std::string> failure;
};

Outcome construct(const ConstructCase& c)
{
    Outcome outcome;
    try {
        const TabulationInterval interval =
            ReadInterval(QString::fromUtf8(c.start), QString::fromUtf8(c.end), c.separator);
        const long double step = FieldNumber(QString::fromUtf8(c.step), c.separator);
        if (!StepFits(step, interval)) {
            outcome.invalidStep = true;
            return outcome;
        }
        Tabulation tabulation(FormulaOfX(QStringLiteral("x"), c.separator), interval, step);
        while (!tabulation.finished())
            tabulation.EvaluateNext();
        outcome.x.assign(tabulation.plotX.begin(), tabulation.plotX.end());
    } catch (const Failure& failure) {
        outcome.failure = failure.message().toStdString();
    }
    return outcome;
}

const QChar kComma(u',');
const QChar kPoint(u'.');

TEST(Construct, TabulatesTheIntervalByTheStep)
{
    const ConstructCase cases[] = {
        {"-10", "10", "20", kComma, {-10, 10}},
        {"-10", "10", "3", kComma, {-10, -7, -4, -1, 2, 5, 8}},
        {"-1", "1", "0,5", kComma, {-1, -0.5, 0, 0.5, 1}},
        {"-1", "1", "0.5", kPoint, {-1, -0.5, 0, 0.5, 1}},  // the user's separator
        {"-1", "1", "0,5", kPoint, {-1, -0.5, 0, 0.5, 1}},  // and the evaluator's
        {"10", "-10", "20", kComma, {-10, 10}},             // bounds exchanged
        {"-10", "10", "21", kComma, {}, true},
        {"-10", "10", "-1", kComma, {}, true},
        {"5", "5", "1", kComma, {}, true},  // empty interval
        {"-10", "10", "0", kComma, {}, false, "Floating point division by zero"},
        {"5", "5", "0", kComma, {}, false, "Invalid floating point operation"},
        {"0", "1", "1e-12", kComma, {}, false, "Out of memory"},
        {"-10", "ten", "1", kComma, {}, false, "'ten' is not a valid floating point value"},
        {"a", "b", "1", kComma, {}, false, "'b' is not a valid floating point value"},  // end first
        {"-10", "10", "1.5", kComma, {}, false, "'1.5' is not a valid floating point value"},
    };
    for (const ConstructCase& c : cases) {
        const Outcome outcome = construct(c);
        const std::string fields = std::string(c.start) + " to " + c.end + " step " + c.step;
        EXPECT_EQ(outcome.x, c.x) << fields;
        EXPECT_EQ(outcome.invalidStep, c.invalidStep) << fields;
        EXPECT_EQ(outcome.failure.value_or(""), c.failure ? c.failure : "") << fields;
    }
}

TEST(Construct, ExchangesTheBoundsWhenStartIsAboveEnd)
{
    EXPECT_TRUE(ReadInterval(QStringLiteral("10"), QStringLiteral("-10"), kComma).exchanged);
    EXPECT_FALSE(ReadInterval(QStringLiteral("-10"), QStringLiteral("10"), kComma).exchanged);
}

// Each x is i * step + start: adding the step up would drift off 0 here.
TEST(Construct, ComputesEachXFromItsIndex)
{
    const TabulationInterval interval = ReadInterval(QStringLiteral("-0,9"), QStringLiteral("0,9"), kComma);
    Tabulation tabulation(FormulaOfX(QStringLiteral("x^2"), kComma), interval, 0.3L);
    while (!tabulation.finished())
        tabulation.EvaluateNext();
    // 1,8 / 0,3 comes out just below 6 in extended precision, so 0,9
    // itself is not among the points.
    ASSERT_EQ(tabulation.count(), 6u);
    EXPECT_EQ(tabulation.plotX[3], 3 * 0.3L + -0.9L);
    EXPECT_NE(tabulation.plotX[3], 0.0L);
    EXPECT_LT(std::fabs(tabulation.plotX[3]), 1e-18L);
    EXPECT_EQ(tabulation.plotY[3], 0.0L);  // evaluated, though x is far below 0,0001
    EXPECT_EQ(tabulation.plotY[0], 0.81L);
}

TEST(Construct, DefaultFieldsGiveTheSquaresFromMinusTenToTen)
{
    Tabulation tabulation(FormulaOfX(QStringLiteral("x^2"), kComma), {-10, 10, false}, 1);
    while (!tabulation.finished())
        tabulation.EvaluateNext();
    ASSERT_EQ(tabulation.count(), 21u);
    for (std::size_t i = 0; i < 21; ++i)
        EXPECT_EQ(tabulation.plotY[i], (i - 10.0L) * (i - 10.0L));
}

// A failing point stops the tabulation there; the points before it stay.
TEST(Construct, StopsAtTheFirstFailingPoint)
{
    Tabulation tabulation(FormulaOfX(QStringLiteral("1/x"), kComma), {-1, 1, false}, 1);
    tabulation.EvaluateNext();
    EXPECT_EQ(tabulation.plotY[0], -1.0L);
    try {
        tabulation.EvaluateNext();
        FAIL() << "1/0 evaluated";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Floating point division by zero"));
    }
    EXPECT_EQ(tabulation.done(), 1u);
    EXPECT_FALSE(tabulation.finished());
}

// Failures part way through, found by the formula's steps: the points
// before stay, and the message is the text evaluator's.
TEST(Construct, StepsStopAtTheFirstFailingPointWithTheTextsMessage)
{
    struct FailingCase {
        const char* formula;
        std::size_t failsAt;
        const char* message;
    };
    for (const FailingCase& c : {
             FailingCase{"1/(x-1)", 4, "Floating point division by zero"},  // x = 1
             FailingCase{"-(1-x)", 5,
                         "'-~0,5' is not a valid floating point value"},  // a sign before a negative result
             FailingCase{"(x-1)^0,5", 0, "Invalid floating point operation"},
         }) {
        Tabulation tabulation(FormulaOfX(QString::fromUtf8(c.formula), kComma), {-1, 3, false}, 0.5L);
        try {
            tabulation.EvaluateNext(tabulation.count());
            ADD_FAILURE() << c.formula << " evaluated at every point";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message().toStdString(), c.message) << c.formula;
        }
        EXPECT_EQ(tabulation.done(), c.failsAt) << c.formula;
    }
}

// Points computed in blocks on all cores are those of one point after
// another, and the first failing point ends the run there, whichever block
// failed first in time.
TEST(Construct, BlocksOnAllCoresGiveThePointsOfOneAfterAnother)
{
    const TabulationInterval interval{-5000, 5000, false};
    Tabulation oneByOne(FormulaOfX(QStringLiteral("2x^2+sin (x/2)"), kComma), interval, 0.5L);
    while (!oneByOne.finished())
        oneByOne.EvaluateNext();
    Tabulation inBlocks(FormulaOfX(QStringLiteral("2x^2+sin (x/2)"), kComma), interval, 0.5L);
    inBlocks.EvaluateNext(7);
    inBlocks.EvaluateNext(inBlocks.count());
    EXPECT_TRUE(inBlocks.finished());
    EXPECT_EQ(inBlocks.plotX, oneByOne.plotX);
    EXPECT_EQ(inBlocks.plotY, oneByOne.plotY);

    // 1/(x+3000) fails at x = -3000 (point 2000), (x-4000)/(x-4000) at x =
    // 4000 (point 9000) with another message.
    Tabulation failing(FormulaOfX(QStringLiteral("1/(x+3000)+(x-4000)/(x-4000)"), kComma), interval, 1);
    try {
        failing.EvaluateNext(failing.count());
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Floating point division by zero"));
    }
    EXPECT_EQ(failing.done(), 2000u);
    EXPECT_EQ(failing.plotY[1999], 0.0L);  // x = -3001: -1 + 1
    EXPECT_THROW(failing.EvaluateNext(failing.count()), Failure);
    EXPECT_EQ(failing.done(), 2000u);
}

// Runs of points through the steps, across x = 0 where the steps of the
// other sign take over, give the text evaluator's number at every point.
TEST(Construct, RunsOfPointsGiveTheTextEvaluatorsNumbers)
{
    for (const char* typed :
         {"sin (x/2)*2x^2-cosh (x/10)", "tan x*ctg (x+0,005)+cos (x*x)", "sinh (x/7)-cosh x^2", "x^3-2x^2+4x-7"}) {
        const QString formula = QString::fromUtf8(typed);
        Tabulation tabulation(FormulaOfX(formula, kComma), {-20, 20, false}, 0.01L);
        tabulation.EvaluateNext(tabulation.count());
        const QString prepared = PrepareFormula(TypedFormula(formula));
        for (std::size_t i = 0; i < tabulation.count(); ++i) {
            const long double x = tabulation.plotX[i];
            ASSERT_EQ(tabulation.plotY[i], ExtendedFromText(CalcFormula(SubstituteVariable(prepared, x)), kComma))
                << typed << " at x = " << static_cast<double>(x);
        }
    }
}

TEST(FormulaOfX, ReadsTheUsersSeparatorInTheFormula)
{
    EXPECT_EQ(FormulaOfX(QStringLiteral("0.5x"), kPoint).At(3), 1.5L);
    EXPECT_EQ(FormulaOfX(QStringLiteral("0,5x"), kPoint).At(3), 1.5L);
    EXPECT_EQ(FormulaOfX(QStringLiteral("(x"), kComma).At(3), 0.0L);
    EXPECT_THROW(FormulaOfX(QStringLiteral("0.5x"), kComma).At(3), Failure);
    try {
        FormulaOfX(QStringLiteral("Sin(x)"), kComma).At(0);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("'(Sin0)' is not a valid floating point value"));
    }
}

// A formula up to the longest one allowed is evaluated; one character more
// is refused before any point. A failure quotes only the start of a long
// text.
TEST(FormulaOfX, LongFormulasStayWithinTheirBound)
{
    const auto chain = [](const QString& piece, const QString& end, qsizetype length) {
        return piece.repeated((length - end.size()) / piece.size()) + end;
    };
    const QString sum = chain(QStringLiteral("x+"), QStringLiteral("x"), FormulaOfX::kLongestFormula);
    ASSERT_EQ(sum.size(), FormulaOfX::kLongestFormula);
    EXPECT_EQ(FormulaOfX(sum, kComma).At(1), 32768.0L);
    const QString functions = chain(QStringLiteral("2sin "), QStringLiteral("x"), FormulaOfX::kLongestFormula);
    EXPECT_EQ(FormulaOfX(functions, kComma).At(0), 0.0L);

    try {
        // NOLINTNEXTLINE(bugprone-unused-raii): the FormulaOfX is made only to see its constructor refuse the formula
        FormulaOfX(sum + u'x', kComma);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(),
                  QStringLiteral("The formula is 65536 characters long; a formula may have at most 65535"));
    }

    const QString unknown = QStringLiteral("a").repeated(1000);
    try {
        FormulaOfX(unknown, kComma).At(0);
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("'(") + unknown.left(99) + QChar(0x2026)
                                         + QStringLiteral("' is not a valid floating point value"));
    }
}

}
