// Files of drawn points: a million rows of four series (the Graph chart of a
// long render), formatted and handed to a writer that keeps nothing, on one
// core and on more; items are numbers written.
#include "PointsCsv.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {
constexpr qsizetype kRows = 1'000'000;
constexpr int kSeries = 4;

QList<PointsSeries> longSeries()
{
    QList<PointsSeries> series;
    for (int s = 0; s < kSeries; ++s) {
        series.append(
            {QStringLiteral("Series %1").arg(s), kRows, [s](qsizetype from, qsizetype n, double* x, double* y) {
                 for (qsizetype k = 0; k < n; ++k) {
                     const double at = static_cast<double>(from + k) / kRows;
                     x[k] = at;
                     y[k] = (s + 1) * at * (1 - at) - 0.123456789;
                 }
             }});
    }
    return series;
}

void BM_PointsCsv_1M(benchmark::State& state)
{
    const QList<PointsSeries> series = longSeries();
    qsizetype bytes = 0;
    for (auto _ : state)
        WritePointsCsv(
            series, [&bytes](QByteArrayView text) { bytes += text.size(); }, static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kRows * kSeries * 2);
    state.SetBytesProcessed(bytes);
}
}

BENCHMARK(BM_PointsCsv_1M)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
