#include "ExtendedText.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FormulaOfX.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "TypedForms.h"
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A formula as people type it, its x, and the value's text (15 significant
// digits, as a series file holds it) or the failure's message.
struct TypedCase {
    const char* formula;
    long double x;
    const char* expected;
    bool fails = false;
};

std::ostream& operator<<(std::ostream& os, const TypedCase& c)
{
    return os << "«" << c.formula << "» at x = " << static_cast<double>(c.x);
}

class TypedForm : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedForm, EvaluatesAsPeopleReadIt)
{
    const TypedCase& c = GetParam();
    try {
        const long double value = FormulaOfX(QString::fromUtf8(c.formula), QLatin1Char('.')).At(c.x);
        EXPECT_FALSE(c.fails) << "gave " << static_cast<double>(value);
        EXPECT_EQ(ExtendedToText(value, QLatin1Char(',')).toStdString(), c.expected);
    } catch (const Failure& failure) {
        EXPECT_TRUE(c.fails) << "failed with " << failure.message().toStdString();
        EXPECT_EQ(failure.message().toStdString(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, TypedForm, testing::Values(
    TypedCase{"sin(x)", 1, "0,841470984807897"},
    TypedCase{"sin(x)", -1, "-0,841470984807897"},
    TypedCase{"2sin(x)", 1, "1,68294196961579"},
    TypedCase{"xsin(x)", 2, "1,81859485365136"},
    TypedCase{"sin(2x)", 1, "0,909297426825682"},
    TypedCase{"sin(x)^2", 1, "0,708073418273572"},   // the square of the sine, not sin(x^2)
    TypedCase{"sin (x)^2", 1, "0,841470984807897"},  // the spaced form as before: sin(1^2)
    TypedCase{"sin(x)cos(x)", 1, "0,454648713412841"},
    TypedCase{"sin(cos(x))", 0, "0,841470984807897"},
    TypedCase{"sinh(x)+cosh(x)", 1, "2,71828182845904"},
    TypedCase{"log(x)", 1000, "3"},
    TypedCase{"tan(x)/ctg(x)", 1, "2,42551882081476"},
    TypedCase{"exp(-x/10)*sin(2x)", 1, "0,822766335915692"},
    TypedCase{"1.5sin(x)", 0, "0"}));

INSTANTIATE_TEST_SUITE_P(NewFunctions, TypedForm, testing::Values(
    TypedCase{"exp(x)", 1, "2,71828182845905"},
    TypedCase{"exp x", -1, "0,367879441171442"},
    TypedCase{"2exp x", 0, "2"},
    TypedCase{"exp(x)", -20000, "0"}, // too small to tell from 0: underflow is no failure
    TypedCase{"ln(x)", 2, "0,693147180559945"},
    TypedCase{"ln x^2", 2, "1,38629436111989"},
    TypedCase{"ln(exp(x))", 3, "3"},
    TypedCase{"sqrt(x)", 2, "1,4142135623731"},
    TypedCase{"sqrt x", 0, "0"},
    TypedCase{"3sqrt(x+1)", 3, "6"},
    TypedCase{"abs(x)", -2.5L, "2,5"},
    TypedCase{"abs x-1", -3, "2"},
    TypedCase{"sqrt(abs(x))", -4, "2"},
    TypedCase{"pi", 0, "3,14159265358979"},
    TypedCase{"2pi", 0, "6,28318530717959"},
    TypedCase{"cos(pi)", 0, "-1"},
    TypedCase{"x^2/pi", 1, "0,318309886183791"}));

INSTANTIATE_TEST_SUITE_P(Failures, TypedForm, testing::Values(
    TypedCase{"ln(x)", 0, "Floating point division by zero", true},
    TypedCase{"ln(x)", -1, "Invalid floating point operation", true},
    TypedCase{"sqrt(x)", -1, "Invalid floating point operation", true},
    TypedCase{"exp(x)", 20000, "Floating point overflow", true},
    TypedCase{"ctg(x)", 0, "Floating point division by zero", true},
    TypedCase{"sin()", 0, "'' is not a valid floating point value", true},
    TypedCase{"Sin(x)", 0, "'(Sin0)' is not a valid floating point value", true},
    TypedCase{"sqr(x)", 4, "'(sqr4)' is not a valid floating point value", true},
    TypedCase{"(sin(x)", 1, "0"})); // parentheses that do not balance give 0, as before

TEST(TypedFormula, PutsEachCallInParenthesesOfItsOwn)
{
    EXPECT_EQ(TypedFormula(QStringLiteral("sin(x)^2")), QStringLiteral("(sin (x))^2"));
    EXPECT_EQ(TypedFormula(QStringLiteral("2sinh((x))")), QStringLiteral("2(sinh ((x)))"));
    EXPECT_EQ(TypedFormula(QStringLiteral("sin (x)")), QStringLiteral("sin (x)"));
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
