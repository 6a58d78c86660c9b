#include "FormulaCompiler.h"
#include "MyMath.h"
#include <gtest/gtest.h>

namespace {

std::optional<FormulaSteps> compiled(const char* formula, bool negativeX)
{
    return CompileFormula(PrepareFormula(QString::fromUtf8(formula)), negativeX);
}

// Forms whose reduction depends on the texts of the numbers, or that the
// rules never reduce to a number, stay with the text evaluator.
TEST(FormulaCompiler, RefusesWhatOnlyTheTextCanTell)
{
    for (const char* formula : {
             "x2",  // x's digits and the 2 read as one number
             "x,5",
             "(1+x)2",   // the group's result and the 2, likewise
             "s(in x)",  // a group's remainder makes a name with what stands before it
             "sin(x)",   // a name directly before "(" is no function
             "x + 1",    // an operand that is empty at every x
             "1,2,3+x",  // a constant that never converts
             "x))+((x",  // parentheses that close before they open
             "a+x",
         }) {
        EXPECT_FALSE(compiled(formula, false)) << formula;
        EXPECT_FALSE(compiled(formula, true)) << formula;
    }
}

TEST(FormulaCompiler, TakesTheFormulasOfEveryClass)
{
    for (const char* formula : {
             "sin (x/2)*2x^2-cosh (x/10)",
             "x^3-2x^2+4x-7",
             "sin (cos (tan x))",
             "((((x+1)*2)-3)/4)^2",
             "-x^2+x*-2-(x)--x+2^x+x\\2",
             "(x)",
             "5",
         }) {
        EXPECT_TRUE(compiled(formula, false)) << formula;
        EXPECT_TRUE(compiled(formula, true)) << formula;
    }
    // x/2, x^2, 2&, sin and the sum.
    EXPECT_EQ(compiled("2x^2+sin (x/2)", false)->steps.size(), 5u);
}

}
