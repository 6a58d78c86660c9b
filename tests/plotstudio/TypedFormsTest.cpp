#include "ExtendedText.h"
#include "Failure.h"
#include "FormulaCase.h"
#include "FormulaOfX.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "TypedForms.h"
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The value as a series file holds it: 15 significant digits.
class TypedForm : public testing::TestWithParam<FormulaCase> {};

TEST_P(TypedForm, EvaluatesAsPeopleReadIt)
{
    const FormulaCase& c = GetParam();
    ExpectOutcome(c, [&] {
        return ExtendedToText(FormulaOfX(QString::fromUtf8(c.formula), QLatin1Char('.')).At(c.x), QLatin1Char(','));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TypedForm,
    testing::Values(FormulaCase{"sin(x)", 1, "0,841470984807897"}, FormulaCase{"sin(x)", -1, "-0,841470984807897"},
                    FormulaCase{"2sin(x)", 1, "1,68294196961579"}, FormulaCase{"xsin(x)", 2, "1,81859485365136"},
                    FormulaCase{"sin(2x)", 1, "0,909297426825682"},
                    FormulaCase{"sin(x)^2", 1, "0,708073418273572"},   // the square of the sine, not sin(x^2)
                    FormulaCase{"sin (x)^2", 1, "0,841470984807897"},  // the spaced form as before: sin(1^2)
                    FormulaCase{"sin(x)cos(x)", 1, "0,454648713412841"},
                    FormulaCase{"sin(cos(x))", 0, "0,841470984807897"},
                    FormulaCase{"sinh(x)+cosh(x)", 1, "2,71828182845904"}, FormulaCase{"log(x)", 1000, "3"},
                    FormulaCase{"tan(x)/ctg(x)", 1, "2,42551882081476"},
                    FormulaCase{"exp(-x/10)*sin(2x)", 1, "0,822766335915692"}, FormulaCase{"1.5sin(x)", 0, "0"},
                    FormulaCase{"-sin(x)", -1, "0,841470984807897"},  // a sign before a negative value
                    FormulaCase{"x*-cos(x)", 3, "2,96997748980134"}, FormulaCase{"x/-ln(x)", 0.5L, "0,721347520444482"},
                    FormulaCase{"-sin(x)^2", 1, "0,708073418273572"},  // a sign binds tighter than "^"
                    FormulaCase{"2-sin(x)", -1, "2,8414709848079"}),
    FormulaName);  // a subtraction stays one

INSTANTIATE_TEST_SUITE_P(
    NewFunctions, TypedForm,
    testing::Values(FormulaCase{"exp(x)", 1, "2,71828182845905"}, FormulaCase{"exp x", -1, "0,367879441171442"},
                    FormulaCase{"2exp x", 0, "2"},
                    FormulaCase{"exp(x)", -20000, "0"},  // too small to tell from 0: underflow is no failure
                    FormulaCase{"ln(x)", 2, "0,693147180559945"}, FormulaCase{"ln x^2", 2, "1,38629436111989"},
                    FormulaCase{"ln(exp(x))", 3, "3"}, FormulaCase{"sqrt(x)", 2, "1,4142135623731"},
                    FormulaCase{"sqrt x", 0, "0"}, FormulaCase{"3sqrt(x+1)", 3, "6"},
                    FormulaCase{"abs(x)", -2.5L, "2,5"}, FormulaCase{"abs x-1", -3, "2"},
                    FormulaCase{"sqrt(abs(x))", -4, "2"}, FormulaCase{"pi", 0, "3,14159265358979"},
                    FormulaCase{"2pi", 0, "6,28318530717959"}, FormulaCase{"cos(pi)", 0, "-1"},
                    FormulaCase{"x^2/pi", 1, "0,318309886183791"}),
    FormulaName);

// A signed pi, and pi with a space before what it multiplies.
INSTANTIATE_TEST_SUITE_P(
    Pi, TypedForm,
    testing::Values(FormulaCase{"-pi", 0, "-3,14159265358979"}, FormulaCase{"(-pi)", 0, "-3,14159265358979"},
                    FormulaCase{"-(pi)", 0, "-3,14159265358979"}, FormulaCase{"x*-pi", 2, "-6,28318530717959"},
                    FormulaCase{"-pi^2", 0, "9,86960440108936"},  // a sign binds tighter than "^", as for x
                    FormulaCase{"1-pi", 0, "-2,14159265358979"}, FormulaCase{"2pi x", 1, "6,28318530717959"},
                    FormulaCase{"2pi  x", -0.5L, "-3,14159265358979"}, FormulaCase{"-pi x", 2, "-6,28318530717959"},
                    FormulaCase{"pi sin(x)", 0, "0"}, FormulaCase{"sin(pi)+(pi)", 0, "3,14159265358979"}),
    FormulaName);

// A formula the typed forms rewrote is told as typed, with the user's mark,
// when it reduces to no number; an operand's failure stays as it is.
INSTANTIATE_TEST_SUITE_P(
    FailuresOfTypedForms, TypedForm,
    testing::Values(FormulaCase{"1.5Sin(pi)", 0,
                                "The formula '1.5Sin(pi)' does not reduce to a number at x = 0: it holds a name or a "
                                "form the evaluator does not read",
                                true},
                    FormulaCase{"sqrt(x) Q", 0.5L,
                                "The formula 'sqrt(x) Q' does not reduce to a number at x = 0.5: it holds a name or a "
                                "form the evaluator does not read",
                                true},
                    FormulaCase{"2^-pi", 0, "'' is not a valid floating point value", true}),
    FormulaName);

INSTANTIATE_TEST_SUITE_P(Failures, TypedForm,
                         testing::Values(FormulaCase{"ln(x)", 0, "Floating point division by zero", true},
                                         FormulaCase{"ln(x)", -1, "Invalid floating point operation", true},
                                         FormulaCase{"sqrt(x)", -1, "Invalid floating point operation", true},
                                         FormulaCase{"exp(x)", 20000, "Floating point overflow", true},
                                         FormulaCase{"ctg(x)", 0, "Floating point division by zero", true},
                                         FormulaCase{"sin()", 0, "'' is not a valid floating point value", true},
                                         FormulaCase{"Sin(x)", 0, "'(Sin0)' is not a valid floating point value", true},
                                         FormulaCase{"sqr(x)", 4, "'(sqr4)' is not a valid floating point value", true},
                                         FormulaCase{"(sin(x)", 1, "0"}),
                         FormulaName);  // parentheses that do not balance give 0, as before

TEST(TypedFormula, PutsEachCallInParenthesesOfItsOwn)
{
    EXPECT_EQ(TypedFormula(QStringLiteral("sin(x)^2")), QStringLiteral("(sin (x))^2"));
    EXPECT_EQ(TypedFormula(QStringLiteral("2sinh((x))")), QStringLiteral("2(sinh ((x)))"));
    EXPECT_EQ(TypedFormula(QStringLiteral("sin (x)")), QStringLiteral("sin (x)"));
    EXPECT_EQ(TypedFormula(QStringLiteral("-sin(x)")), QStringLiteral("(0-(sin (x)))"));
    EXPECT_EQ(TypedFormula(QStringLiteral("x^-sin(x)")), QStringLiteral("x^-(sin (x))"));  // "-" after "^" subtracts
    EXPECT_EQ(TypedFormula(QStringLiteral("sin(x")), QStringLiteral("sin(x"));
    EXPECT_EQ(TypedFormula(QStringLiteral("x)+sin(x")), QStringLiteral("x)+sin(x"));
}

// The outcome of a formula, by the steps the text evaluator takes: the
// result text, or "!" and the failure's message.
QString outcome(const QString& formula, long double x)
{
    try {
        return u'=' + CalcFormula(SubstituteVariable(PrepareFormula(TypedFormula(formula)), x));
    } catch (const Failure& failure) {
        return u'!' + failure.message();
    }
}

// Whether the formula holds one of the forms the evaluator did not read
// before: a function name directly followed by "(", or a new name.
bool holdsTypedForm(const QString& formula)
{
    static const QRegularExpression form(QStringLiteral("(sin|cos|tan|ctg|log|sinh|cosh)\\(|exp|ln|sqrt|abs|pi"));
    return formula.contains(form);
}

// Every formula of the other tests and of the fuzz seeds, and thousands of
// random ones made of their pieces, evaluate to the text they did before
// the typed forms came in; a formula that failed may only evaluate now if
// it holds a typed form.
TEST(TypedFormula, ChangesNoOutcomeOfTheFormulasBefore)
{
    QFile file(QStringLiteral(TORVELL_PLOTSTUDIO_FIXTURES "/formula-outcomes.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream lines(&file);
    int compared = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const QString& formula = fields[0];
        const long double x = std::strtold(fields[1].toUtf8().constData(), nullptr);
        const QString& before = fields[2];
        const bool evaluated = before.startsWith(u'=') && !before.startsWith(QStringLiteral("=("));
        if (!evaluated && holdsTypedForm(formula))
            continue;
        EXPECT_EQ(outcome(formula, x).toStdString(), before.toStdString())
            << "«" << formula.toStdString() << "» at x = " << fields[1].toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the reference holds no formula";
}

}
