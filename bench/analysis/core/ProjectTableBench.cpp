// A project of a logger's table that the data-base body cannot hold: 200,000
// rows of time stamps beside two channels, one with a gap of 500 empty
// cells, saved and read back (the block after the body carries the stamps
// and the cells below the gap).
#include "AnalysisState.h"
#include "ProjectFile.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kRows = 200'000;

const TDataTable& loggerTable()
{
    static const TDataTable table = [] {
        TDataTable t(3, kRows + 1);
        t.setCell(0, 0, QStringLiteral("Timestamp"));
        t.setCell(1, 0, QStringLiteral("T, °C"));
        t.setCell(2, 0, QStringLiteral("U, V"));
        std::mt19937 random(7);
        std::uniform_real_distribution<double> value(-50, 50);
        for (int r = 1; r <= kRows; ++r) {
            t.setCell(0, r,
                      QStringLiteral("2024-03-01 %1:%2:%3")
                          .arg(r / 3600 % 24, 2, 10, QLatin1Char('0'))
                          .arg(r / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(r % 60, 2, 10, QLatin1Char('0')));
            if (r < 60'000 || r >= 60'500)
                t.setCell(1, r, QString::number(value(random), 'f', 3));
            t.setCell(2, r, QString::number(value(random), 'f', 4));
        }
        return t;
    }();
    return table;
}

void BM_SaveProjectOfTimeStampsAndAGap(benchmark::State& state)
{
    const TDataTable& table = loggerTable();
    QTemporaryDir folder;
    const QStringList settings = ProjectSettingLines(AnalysisState(), table);
    for (auto _ : state)
        SaveProjectFile(folder.filePath(QStringLiteral("p.tsp")), settings, table);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_LoadProjectOfTimeStampsAndAGap(benchmark::State& state)
{
    const TDataTable& table = loggerTable();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.tsp"));
    SaveProjectFile(path, ProjectSettingLines(AnalysisState(), table), table);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadProjectFile(path, QLatin1Char('.')));
    state.SetItemsProcessed(state.iterations() * kRows);
}

}

BENCHMARK(BM_SaveProjectOfTimeStampsAndAGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProjectOfTimeStampsAndAGap)->Unit(benchmark::kMillisecond);
