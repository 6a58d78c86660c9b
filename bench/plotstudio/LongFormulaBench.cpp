#include "Failure.h"
#include "MyMath.h"
#include "SubstituteVariable.h"
#include <benchmark/benchmark.h>

namespace {

// One point of a formula of the given length in characters, made of one
// piece repeated: the cost of a point should grow about as the length. The
// evaluator itself is timed, since the Creation tab refuses formulas beyond
// 65,535 characters.
QString repeated(const QString& piece, const QString& end, qsizetype length)
{
    QString text;
    while (text.size() + piece.size() + end.size() <= length)
        text += piece;
    return text + end;
}

QString nested(const QString& open, const QString& inner, const QString& close, qsizetype length)
{
    const qsizetype depth = (length - inner.size()) / (open.size() + close.size());
    return open.repeated(depth) + inner + close.repeated(depth);
}

void onePoint(benchmark::State& state, const QString& formula)
{
    const QString text = SubstituteVariable(PrepareFormula(formula), 0.5L);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(CalcFormula(text));
        } catch (const Failure&) {
            // an unreducible text costs its evaluation all the same
        }
    }
    state.SetBytesProcessed(state.iterations() * formula.size());
    state.counters["chars"] = static_cast<double>(formula.size());
}

void BM_FunctionChain(benchmark::State& state)
{
    onePoint(state, repeated(QStringLiteral("2sin "), QStringLiteral("x"), state.range(0)));
}
void BM_SumChain(benchmark::State& state)
{
    onePoint(state, repeated(QStringLiteral("x+"), QStringLiteral("x"), state.range(0)));
}
void BM_NestedFunctions(benchmark::State& state)
{
    onePoint(state, nested(QStringLiteral("sin ("), QStringLiteral("x"), QStringLiteral(")"), state.range(0)));
}
void BM_NestedUnreducible(benchmark::State& state)
{
    onePoint(state, nested(QStringLiteral("("), QStringLiteral("a"), QStringLiteral(")A"), state.range(0)));
}

// 100 KB, and its quarter and sixteenth for the growth.
#define LENGTHS ->Arg(6'250)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FunctionChain) LENGTHS;
BENCHMARK(BM_SumChain) LENGTHS->Arg(1'000'000);
BENCHMARK(BM_NestedFunctions) LENGTHS;
BENCHMARK(BM_NestedUnreducible) LENGTHS;

}
