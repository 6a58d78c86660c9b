/*
 * Runs typed formulas through the whole calculation and compares the result text, or the failure
 * message, with tables of worked cases. A formula is first prepared, then x is put in, then the
 * text is reduced step by step. The same tables also feed the compiled steps, which must agree
 * with the text wherever they give a number. The tests after the tables call the stages one at a
 * time. The direct calls of the reduction steps leave their result in the shared Otv, so its
 * fields have to be checked before the next call replaces them.
 */
#include "ExtendedText.h"
#include "Failure.h"
#include "FormulaCase.h"
#include "FormulaCompiler.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

// What the Creation tab does for one point.
QString evaluate(const char* formula, long double x)
{
    // The formula is prepared while x is still a letter, because the rewriting needs to see it: 2x
    // becomes "2&x" and then "2&5". With the number put in first, 2x at 5 would read as 25, which
    // is what "2X" gives in a table below.
    return CalcFormula(SubstituteVariable(PrepareFormula(QString::fromUtf8(formula)), x));
}

// Both TEST_P bodies run for each row of the tables below, so a new row is checked against the
// text evaluator and against the compiled steps.
class Formula : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, EvaluatesByTheRewritingRules)
{
    const FormulaCase& c = GetParam();
    // The evaluation is passed as a callable, so that a Failure is thrown while ExpectOutcome runs
    // it and not before ExpectOutcome is entered.
    ExpectOutcome(c, [&] { return evaluate(c.formula, c.x); });
}

// The formula read into its steps gives the number of the result text, or
// nothing where the text evaluator fails or gives no number: the text
// evaluator then answers for that point.
TEST_P(Formula, TheStepsGiveTheSameNumber)
{
    const FormulaCase& c = GetParam();
    // Compiling takes only whether x is below zero, with zero counting as not negative; the value
    // itself goes to EvaluateSteps. Steps compiled for one sign are therefore evaluated here with
    // an x of that sign.
    const std::optional<FormulaSteps> steps = CompileFormula(PrepareFormula(QString::fromUtf8(c.formula)), c.x < 0);
    // Empty in two cases: the formula could not be compiled, or its steps gave no number for this
    // x.
    const std::optional<long double> bySteps = steps ? EvaluateSteps(*steps, c.x) : std::nullopt;
    std::optional<long double> expected;
    // Stays empty for a row that fails, and for one whose result text is refused as a number with
    // a Failure.
    try {
        if (!c.fails)
            expected = ExtendedFromText(QString::fromUtf8(c.expected), QLatin1Char(','));
    } catch (const Failure&) {
    }
    if (bySteps) {
        // The comparison is exact and runs one way. Steps that give nothing pass, but a number
        // where none is expected fails, since a filled optional never equals an empty one. The
        // steps must also reproduce the rounding of the text: 1/3*3 has to end as
        // 0,999999999999999 and not as 1.
        EXPECT_EQ(bySteps, expected);
    }
}

// Powers go from left to right, so 2^3^2 is 8^2 = 64 and not 2^9. A leading minus belongs to the
// number, so -x^2 at 3 is (-3)^2 = 9. 10^20 comes back with all its digits, while 10^31 comes back
// as 0.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, Formula,
                         testing::Values(FormulaCase{"x^2", -10, "100"},
                                         FormulaCase{"2x+sin (x/2)", 1, "2,4794255386042"},
                                         FormulaCase{"1/3*3", 0, "0,999999999999999"}, FormulaCase{"-x^2", 3, "9"},
                                         FormulaCase{"2^3^2", 0, "64"}, FormulaCase{"2^(-x)", 5, "0,03125"},
                                         FormulaCase{"10^x", 20, "100000000000000000000"}, FormulaCase{"10^x", 31, "0"},
                                         FormulaCase{"(x", 7, "0"}),
                         FormulaName);

// "~" is the sign of a number, as opposed to the operator "-": ~5+1 is -4, and x--2 at 3 is 3
// minus -2, which is 5. A number may start with the comma, as ",5" does.
INSTANTIATE_TEST_SUITE_P(NumbersAndSigns, Formula,
                         testing::Values(FormulaCase{"x", -10, "-10"}, FormulaCase{"x", 0, "0"},
                                         FormulaCase{"5", 0, "5"}, FormulaCase{"-5", 0, "-5"},
                                         FormulaCase{"~5+1", 0, "-4"}, FormulaCase{",5+x", 1, "1,5"},
                                         FormulaCase{"x*-2", 3, "-6"}, FormulaCase{"x--2", 3, "5"},
                                         FormulaCase{"2^(-x)", 1, "0,5"},
                                         // A number in brackets of its own is already reduced.
                                         FormulaCase{"(x)", 5, "5"}, FormulaCase{"((x))", -5, "-5"},
                                         FormulaCase{"(x)+0", 5, "5"}, FormulaCase{"", 0, ""}),
                         FormulaName);

// A function takes its argument after "&" and "^" are worked out but before "*". So "sin 2x" at 1
// is the sine of 2 and "sin x^2" at 2 the sine of 4, while "sin x*2" at 1 is twice the sine of 1.
// A digit after x gets no product sign: x2 at 5 reads as 52.
INSTANTIATE_TEST_SUITE_P(
    ImplicitProductsAndPrecedence, Formula,
    testing::Values(FormulaCase{"2X", 5, "25"},  // "&" only goes before lower-case letters
                    FormulaCase{"x2", 5, "52"}, FormulaCase{"2x^2", 3, "18"}, FormulaCase{"2(x+1)", 1, "4"},
                    FormulaCase{"(x+1)(x-1)", 3, "8"}, FormulaCase{"(x+1)x", 3, "12"},
                    FormulaCase{"6/2x", 3, "1"},                                    // "&" binds before "/"
                    FormulaCase{"6\\2*x", 3, "9"},                                  // "\" binds at the level of "&"
                    FormulaCase{"1+2*3^2", 0, "19"}, FormulaCase{"8-2-1", 0, "5"},  // left to right within a level
                    FormulaCase{"2sin x", 1, "1,68294196961579"}, FormulaCase{"sin 2x", 1, "0,909297426825682"},
                    FormulaCase{"sin x^2", 2, "-0,756802495307928"}, FormulaCase{"sin x*2", 1, "1,68294196961579"},
                    FormulaCase{"sin x+1", 0, "1"}, FormulaCase{"sin (cos x)", 0, "0,841470984807897"}),
    FormulaName);

// The logarithm is to base ten: log 1000 is 3. Zero to a negative fraction gives 0, whereas zero
// to the power -1 fails with a division by zero in the Failures table.
INSTANTIATE_TEST_SUITE_P(Functions, Formula,
                         testing::Values(FormulaCase{"sin x", 0, "0"}, FormulaCase{"cos x", 0, "1"},
                                         FormulaCase{"tan x", 1, "1,5574077246549"},
                                         FormulaCase{"ctg x", 1, "0,642092615934331"}, FormulaCase{"log x", 1000, "3"},
                                         FormulaCase{"sinh x", 1, "1,1752011936438"}, FormulaCase{"sinh x", 0, "0"},
                                         FormulaCase{"cosh x", 0, "1"}, FormulaCase{"cosh x", -1, "1,54308063481524"},
                                         FormulaCase{"0^(-0,5)", 0, "0"}, FormulaCase{"0^0", 0, "1"},
                                         FormulaCase{"4^0,5", 0, "2"}, FormulaCase{"2^(-2)", 0, "0,25"}),
                         FormulaName);

// Very large and very small results are written out as plain decimals: 15/100000 gives 0,00015.
// The second row multiplies up to 10^33 and gives 0, as 10^31 does among the worked examples.
INSTANTIATE_TEST_SUITE_P(ExponentExpansion, Formula,
                         testing::Values(FormulaCase{"99999999*100000000", 0, "9999999900000000"},
                                         FormulaCase{"1000000000000000*10000000000000000*100", 0, "0"},
                                         FormulaCase{"x/10000", 1, "0,0001"}, FormulaCase{"x/100000", 15, "0,00015"},
                                         FormulaCase{"-x/100000", 15, "-0,00015"}),
                         FormulaName);

// The last field marks a row whose expected text is a failure message. An operand that turns out
// empty is reported as '', as after "x*" or before "+x". A number over zero and log 0 are
// divisions by zero, but 0/0, log -1 and the root of -2 are invalid operations. The overflow rows
// lie beyond the extended range, which ends near 10^4932: sinh 20000 is about 10^8685.
INSTANTIATE_TEST_SUITE_P(Failures, Formula,
                         testing::Values(FormulaCase{"2^-x", 1, "'' is not a valid floating point value", true},
                                         FormulaCase{"x + 1", 1, "'' is not a valid floating point value", true},
                                         FormulaCase{"+x", 1, "'' is not a valid floating point value", true},
                                         FormulaCase{"x*", 1, "'' is not a valid floating point value", true},
                                         FormulaCase{"1,2,3+x", 1, "'1,2,3' is not a valid floating point value", true},
                                         FormulaCase{"~-3^2", 0, "'-' is not a valid floating point value", true},
                                         FormulaCase{"ctg x", 0, "Floating point division by zero", true},
                                         FormulaCase{"1/x", 0, "Floating point division by zero", true},
                                         FormulaCase{"1\\x", 0, "Floating point division by zero", true},
                                         FormulaCase{"log x", 0, "Floating point division by zero", true},
                                         FormulaCase{"x^(-1)", 0, "Floating point division by zero", true},
                                         FormulaCase{"x/x", 0, "Invalid floating point operation", true},
                                         FormulaCase{"log x", -1, "Invalid floating point operation", true},
                                         FormulaCase{"(-2)^0,5", 0, "Invalid floating point operation", true},
                                         FormulaCase{"10^x", 5000, "Floating point overflow", true},
                                         FormulaCase{"10^(x+0,5)", 5000, "Floating point overflow", true},
                                         FormulaCase{"sinh x", 20000, "Floating point overflow", true},
                                         FormulaCase{"cosh x", -20000, "Floating point overflow", true}),
                         FormulaName);

// Texts the rules cannot reduce come back as a text that is no number,
// holding what was left.
INSTANTIATE_TEST_SUITE_P(Unreducible, Formula,
                         testing::Values(FormulaCase{"sin(x)", 0, "(sin0)"}, FormulaCase{"Sin x", 0, "(Sin 0)"},
                                         FormulaCase{"a+1", 0, "'' is not a valid floating point value", true},
                                         FormulaCase{"x ", 1, "(1 )"}, FormulaCase{"0.5+x", 1, "(0.6)"}),
                         FormulaName);

// Parentheses that balance in number but close before they open give "0",
// as unbalanced ones do, whether or not the pair put around the whole
// formula would make them look balanced.
INSTANTIATE_TEST_SUITE_P(Parentheses, Formula,
                         testing::Values(FormulaCase{"x))+((x", 1, "0"}, FormulaCase{"))x((", 1, "0"},
                                         FormulaCase{"x)+(x", 2, "0"}, FormulaCase{"(x))(x", 2, "0"},
                                         FormulaCase{"x)*(2", 2, "0"}, FormulaCase{"((x)", 1, "0"},
                                         FormulaCase{"(x)*(2)", 2, "4"}),
                         FormulaName);

// Deeply nested parts that no rule reduces come back whole, however long
// the remainder: «(((a )A )A )A» gives «(a A A A)».
TEST(CalcFormula, ANestedUnreducibleRemainderComesBackWhole)
{
    // A level adds four characters and the "a" one more, so depth 3 makes 13 characters and depth
    // 16383 makes 65533. The large depth shows that neither the nesting nor the length cuts the
    // remainder short.
    for (const qsizetype depth : {3, 12, 16383}) {
        const QString formula = QString(depth, u'(') + u'a' + QStringLiteral(" )A").repeated(depth);
        // Each level leaves its blank and its A behind, while all the bracket pairs shrink to a
        // single one.
        const QString remainder = QStringLiteral("(a") + QStringLiteral(" A").repeated(depth) + u')';
        // The formula holds no x, so the prepared text goes straight to the evaluator.
        EXPECT_EQ(CalcFormula(PrepareFormula(formula)), remainder) << depth;
    }
    // A name outside still meets its argument at the start of the part.
    EXPECT_EQ(CalcFormula(PrepareFormula(QStringLiteral("sin(( 2 q w e r t y u i o p a s d))"))).toStdString(),
              "(0,909297426825682 q w e r t y u i o p a s d)");
}

// A negative x is put in so that the formula means what it says at every x.
INSTANTIATE_TEST_SUITE_P(NegativeVariable, Formula,
                         testing::Values(FormulaCase{"-x^2", -3, "9"}, FormulaCase{"-x", -3, "3"},
                                         FormulaCase{"(-x)^0,5", -4, "2"}, FormulaCase{"2*-x", -3, "6"},
                                         FormulaCase{"--x", -3, "-3"}, FormulaCase{"1-x", -3, "4"},
                                         FormulaCase{"x-1", -3, "-4"}, FormulaCase{"2x", -3, "-6"},
                                         FormulaCase{"sin x", -1, "-0,841470984807897"}, FormulaCase{"2^x", -1, "0,5"},
                                         FormulaCase{"6\\x", -3, "-2"}, FormulaCase{"x^2", -0.5L, "0,25"}),
                         FormulaName);

// The variable goes in as a plain decimal number, never in exponent form.
INSTANTIATE_TEST_SUITE_P(
    PlainVariable, Formula,
    testing::Values(FormulaCase{"x", 5.42e-20L, "0,0000000000000000000542"}, FormulaCase{"x^2", 5.42e-20L, "0"},
                    FormulaCase{"x*2", -0.00002L, "-0,00004"}, FormulaCase{"x", 1e20L, "100000000000000000000"},
                    FormulaCase{"x/1000000", 2e15L, "2000000000"},
                    // Beyond the 30 places that results keep, x still goes in whole.
                    FormulaCase{"x/10000000000000000", 2e31L, "2000000000000000"},
                    FormulaCase{"x*100000000000000000000*100000000000000000000", 3e-35L, "300000"}),
    FormulaName);

TEST(SubstituteVariable, ReplacesEveryOccurrenceOfBothLetters)
{
    // Both the small and the capital letter are replaced, and every operator stays where it was.
    EXPECT_EQ(SubstituteVariable(QStringLiteral("x+X*x"), 2), QStringLiteral("2+2*2"));
    // A negative value brings an ordinary "-" with it, and the decimal sign is a comma.
    EXPECT_EQ(SubstituteVariable(QStringLiteral("2&x"), -1.5L), QStringLiteral("2&-1,5"));
    // A sign mark before x and the minus of the value cancel out. Left side by side they would
    // give a text such as "~-3^2", which the Failures table shows to be unreadable.
    EXPECT_EQ(SubstituteVariable(QStringLiteral("~x"), -1.5L), QStringLiteral("1,5"));
}

// Preparing settles the hidden products and the signs. A factor gets "&" before x or a bracket but
// "*" before a function name, since the function has to be worked out before that product. A minus
// after "*" or "-" becomes "~", as does one opening a bracket, but the one in 2^-x stays an
// operator, which is why that formula fails above. Unbalanced brackets turn the whole formula into
// "0", and an empty formula stays empty.
TEST(PrepareFormula, NormalisesTheTyped)
{
    const struct {
        const char* formula;
        const char* prepared;
    } cases[] = {
        {"2x+sin (x/2)", "2&x+sin (x/2)"},
        {"2sin x", "2*sin x"},
        {"(x)cos x", "(x)*cos x"},
        {"3sinh x", "3*sinh x"},
        {",5+(,5)", ",5+(0,5)"},
        {"x*-2", "x*~2"},
        {"2^-x", "2^-x"},
        {"x--2", "x-~2"},
        {"(-x)", "(~x)"},
        {"2(x)", "2&(x)"},
        {"(x", "0"},
        {"x)", "0"},
        {"", ""},
    };
    // Compared as std::string, so that a mismatch is printed as readable text and the contents are
    // compared, not pointers.
    for (const auto& c : cases)
        EXPECT_EQ(PrepareFormula(QString::fromUtf8(c.formula)).toStdString(), c.prepared) << c.formula;
}

// Direct calls of the reduction steps, positions counted from 1.
TEST(CalcOperation, ReplacesTheOperandsAroundTheOperator)
{
    // The "^" is the fifth character. The left operand takes its "~" along, so the replaced
    // stretch runs from 2 to 6, both ends included, and the value is (-10)^2 = 100.
    CalcOperation(QStringLiteral("(~10^2)"), 5, u"step");
    EXPECT_EQ(Otv.Resh, QStringLiteral("100"));
    EXPECT_EQ(Otv.StartStr, 2);
    EXPECT_EQ(Otv.EndStr, 6);

    // A negative result is written with "~", so that once it is back in the formula its sign
    // cannot be taken for a subtraction.
    CalcOperation(QStringLiteral("(1-3)"), 3, u"min");
    EXPECT_EQ(Otv.Resh, QStringLiteral("~2"));
}

TEST(CalcFunction, ReplacesTheNameAndItsArgument)
{
    // The position is that of the first letter of the name. Characters 4 to 10, "sin 0,5", give
    // way to the result, while the brackets and the "2+" lie outside the stretch.
    CalcFunction(QStringLiteral("(2+sin 0,5)"), 4, u"sin");
    EXPECT_EQ(Otv.Resh, QStringLiteral("0,479425538604203"));
    EXPECT_EQ(Otv.StartStr, 4);
    EXPECT_EQ(Otv.EndStr, 10);
}

TEST(CalcOperation, FailureKeepsTheLastCompletedStep)
{
    // Fills Otv with a completed step. The failing call after it must throw before it writes
    // there. Both operations end at character 3, so it is the 6 in Resh that shows the old step
    // was kept.
    CalcOperation(QStringLiteral("2*3"), 2, u"umn");
    EXPECT_THROW(CalcOperation(QStringLiteral("1/0"), 2, u"del"), Failure);
    EXPECT_EQ(Otv.Resh, QStringLiteral("6"));
    EXPECT_EQ(Otv.EndStr, 3);
}

}
