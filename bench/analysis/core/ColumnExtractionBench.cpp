// Column extraction of a logger-sized column.
#include "ColumnExtraction.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kValues = 1'000'000;

const TDataTable& longColumn()
{
    static const TDataTable table = [] {
        TDataTable t(1, kValues + 1);
        t.setCell(0, 0, QStringLiteral("Channel"));
        std::mt19937 random(7);
        std::uniform_real_distribution<double> value(-5000, 5000);
        for (int r = 1; r <= kValues; ++r)
            t.setCell(0, r, QString::number(value(random), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
        return t;
    }();
    return table;
}

void BM_CM_1M(benchmark::State& state)
{
    const TDataTable& table = longColumn();
    for (auto _ : state)
        benchmark::DoNotOptimize(CM(table, 0, QLatin1Char(',')));
    state.SetItemsProcessed(state.iterations() * kValues);
}

}

BENCHMARK(BM_CM_1M)->Unit(benchmark::kMillisecond);
