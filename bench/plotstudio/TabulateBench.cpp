#include "FormulaOfX.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include "Tabulation.h"
#include <benchmark/benchmark.h>

namespace {

constexpr long double kPoints = 1'000'000;

// A whole Construct's evaluation: 1,000,000 points of the formula from -10
// to 10, each through the variable's substitution and CalcFormula; one point
// after another on one core (0), or in blocks on all usable cores (1).
void BM_TabulateMillionPoints(benchmark::State& state)
{
    const FormulaOfX formula(QStringLiteral("2x^2+sin (x/2)"), QLatin1Char(','));
    const TabulationInterval interval{-10, 10, false};
    const bool allCores = state.range(0) != 0;
    for (auto _ : state) {
        Tabulation tabulation(formula, interval, 20 / (kPoints - 1));
        while (!tabulation.finished())
            tabulation.EvaluateNext(allCores ? tabulation.count() : 1);
        benchmark::DoNotOptimize(tabulation.plotY[tabulation.count() - 1]);
        state.SetItemsProcessed(state.items_processed() + static_cast<int64_t>(tabulation.count()));
    }
}
BENCHMARK(BM_TabulateMillionPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One CalcFormula call on the prepared, substituted text.
void BM_CalcFormula(benchmark::State& state)
{
    const QString text = SubstituteVariable(PrepareFormula(QStringLiteral("2x^2+sin (x/2)")), -3.217L);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcFormula(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcFormula);

}
