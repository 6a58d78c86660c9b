// Column extraction of a logger-sized column, ending at an empty cell or
// leaving breaks: a column without gaps, and one with a stretch of 500
// empty cells as a logger channel that dropped out.
#include "ColumnExtraction.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kValues = 1'000'000;

TDataTable loggerColumn(bool withGap)
{
    TDataTable t(1, kValues + 1);
    t.setCell(0, 0, QStringLiteral("Channel"));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5000, 5000);
    for (int r = 1; r <= kValues; ++r) {
        const bool empty = withGap && r > kValues / 2 && r <= kValues / 2 + 500;
        t.setCell(
            0, r,
            empty ? QString() : QString::number(value(random), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    return t;
}

const TDataTable& longColumn()
{
    static const TDataTable table = loggerColumn(false);
    return table;
}

const TDataTable& gappedColumn()
{
    static const TDataTable table = loggerColumn(true);
    return table;
}

void BM_CM_1M(benchmark::State& state)
{
    const TDataTable& table = longColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CM(table, 0, QLatin1Char(',')));
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_CM_1M_LeavingBreaks(benchmark::State& state)
{
    const TDataTable& table = state.range(0) ? gappedColumn() : longColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CM(table, 0, QLatin1Char(','), EmptyCells::LeaveBreak));
    state.SetItemsProcessed(state.iterations() * kValues);
}

}

BENCHMARK(BM_CM_1M)->Unit(benchmark::kMillisecond);
// 0: no gap; 1: 500 empty cells in the middle.
BENCHMARK(BM_CM_1M_LeavingBreaks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
