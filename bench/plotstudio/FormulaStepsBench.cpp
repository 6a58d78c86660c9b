/*
 * Compares two ways of evaluating a formula: substituting each x into the prepared text and
 * calculating that, or compiling the text once into steps and running them over arrays of points.
 * Both take their points from nextX(), and both report items per second in points, which makes
 * that figure the one to compare. Preparing and compiling stay outside the timed loops, except in
 * the last benchmark, which times compiling alone.
 */
#include "FormulaCompiler.h"
#include "FormulaSteps.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// One point of a formula of each class, by the text evaluator and by the
// formula's steps, over x running through [-10, 10).
const QString kTypical = QStringLiteral("sin (x/2)*2x^2-cosh (x/10)");
const QString kSine = QStringLiteral("sin x");
const QString kHyperbolicCosine = QStringLiteral("cosh x");
const QString kPolynomial = QStringLiteral("x^3-2x^2+4x-7");
const QString kTrigonometricChain = QStringLiteral("sin (x/2)*2x^2-cosh (x/10)+sin (cos (tan x))");
const QString kDeepNesting = QStringLiteral("((((((((((x+1)*2)-3)/4)^2+1)*2)-3)/4)^2+1)*2)");
// The piece has 14 characters, so the formula has 14 * 500 + 1 = 7,001; the final x gives the last
// plus its right operand.
const QString kLongFormula = QStringLiteral("x*x-x/3+sin x+").repeated(500) + u'x';

long double nextX(long double& x)
{
    // 64,000 steps of this size cover the 20 units of the range, so a run of 1,024 points spans
    // only 0.32.
    x += 0.0003125L;
    if (x >= 10)
        x = -10;
    return x;
}

void BM_ByText(benchmark::State& state, const QString& formula)
{
    const QString prepared = PrepareFormula(formula);
    long double x = -10;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcFormula(SubstituteVariable(prepared, nextX(x))));
    state.SetItemsProcessed(state.iterations());
}

// The steps take the points as a tabulation hands them on: a run at a time,
// of one sign.
void BM_BySteps(benchmark::State& state, const QString& formula)
{
    const QString prepared = PrepareFormula(formula);
    // The steps are compiled for one sign of x, hence two sets. Both results are dereferenced
    // directly, so a formula registered below must compile for either sign.
    const FormulaSteps negative = *CompileFormula(prepared, true);
    const FormulaSteps nonNegative = *CompileFormula(prepared, false);
    constexpr std::size_t kRun = 1024;
    std::vector<long double> xs(kRun);
    std::vector<long double> values(kRun);
    // Not a std::vector<bool>, which packs its values into bits and has no array of bool to pass
    // on.
    std::unique_ptr<bool[]> solved(new bool[kRun]);
    long double x = -10;
    for (auto _ : state) {
        for (long double& at : xs)
            at = nextX(x);
        // A run that crosses zero upwards, say from -0.1 to 0.22, suits neither set of steps and
        // is not evaluated.
        const bool negativeRun = xs.front() < 0 && xs.back() < 0;
        const bool nonNegativeRun = xs.front() >= 0;
        if (negativeRun || nonNegativeRun)
            EvaluateSteps(negativeRun ? negative : nonNegative, xs, values, {solved.get(), kRun});
        benchmark::DoNotOptimize(values.data());
    }
    // An iteration here is 1,024 points, against one in BM_ByText.
    state.SetItemsProcessed(state.iterations() * kRun);
}

BENCHMARK_CAPTURE(BM_ByText, typical, kTypical);
BENCHMARK_CAPTURE(BM_BySteps, typical, kTypical);
BENCHMARK_CAPTURE(BM_BySteps, x, QStringLiteral("x"));
BENCHMARK_CAPTURE(BM_BySteps, product, QStringLiteral("x*3"));
BENCHMARK_CAPTURE(BM_BySteps, five_products, QStringLiteral("x*3*3*3*3*3"));
BENCHMARK_CAPTURE(BM_BySteps, sine, kSine);
BENCHMARK_CAPTURE(BM_BySteps, hyperbolic_cosine, kHyperbolicCosine);
BENCHMARK_CAPTURE(BM_ByText, polynomial, kPolynomial);
BENCHMARK_CAPTURE(BM_BySteps, polynomial, kPolynomial);
BENCHMARK_CAPTURE(BM_ByText, trigonometric_chain, kTrigonometricChain);
BENCHMARK_CAPTURE(BM_BySteps, trigonometric_chain, kTrigonometricChain);
BENCHMARK_CAPTURE(BM_ByText, deep_nesting, kDeepNesting);
BENCHMARK_CAPTURE(BM_BySteps, deep_nesting, kDeepNesting);
BENCHMARK_CAPTURE(BM_ByText, long_formula, kLongFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BySteps, long_formula, kLongFormula)->Unit(benchmark::kMicrosecond);

// Reading a long formula into its steps, once per Construct.
void BM_CompileLongFormula(benchmark::State& state)
{
    const QString prepared = PrepareFormula(kLongFormula);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompileFormula(prepared, false));
}
BENCHMARK(BM_CompileLongFormula)->Unit(benchmark::kMicrosecond);

}
