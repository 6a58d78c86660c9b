// Files of drawn points: rows of four series (the Graph chart of a long
// render), made as they are read, formatted and handed to a writer that
// keeps nothing; items are numbers written. BM_PointsCsv times a million
// rows on one core and on four; BM_PointsCsvPeak writes a million rows or
// eight million and reports the process's peak memory, which stays the same
// whatever the file's size (run each size in a process of its own:
// --benchmark_filter=PointsCsvPeak/1000000, then /8000000).
#include "PointsCsv.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {
constexpr int kSeries = 4;

QList<PointsSeries> longSeries(qsizetype rows)
{
    QList<PointsSeries> series;
    for (int s = 0; s < kSeries; ++s) {
        series.append(
            {QStringLiteral("Series %1").arg(s), rows, [s, rows](qsizetype from, qsizetype n, double* x, double* y) {
                 for (qsizetype k = 0; k < n; ++k) {
                     const double at = static_cast<double>(from + k) / static_cast<double>(rows);
                     x[k] = at;
                     y[k] = (s + 1) * at * (1 - at) - 0.123456789;
                 }
             }});
    }
    return series;
}

qsizetype written(const QList<PointsSeries>& series, int cores)
{
    qsizetype bytes = 0;
    WritePointsCsv(
        series, [&bytes](QByteArrayView text) { bytes += text.size(); }, cores);
    return bytes;
}

void BM_PointsCsv(benchmark::State& state)
{
    constexpr qsizetype kRows = 1'000'000;
    const QList<PointsSeries> series = longSeries(kRows);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes += written(series, static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kRows * kSeries * 2);
    state.SetBytesProcessed(bytes);
}

void BM_PointsCsvPeak(benchmark::State& state)
{
    const QList<PointsSeries> series = longSeries(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = written(series, 1);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
}

BENCHMARK(BM_PointsCsv)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointsCsvPeak)->Arg(1'000'000)->Arg(8'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);
