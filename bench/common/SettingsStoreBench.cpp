// The settings store with a values file a user has filled by hand: reading
// it when the options load at start, and writing the options back at close
// (one accessor, one write of each boolean option).
#include "SettingsStore.h"
#include "StoredOptions.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kKey = QStringLiteral("Torvell System");

// A store whose key holds `count` values beside the options, names of
// mixed case and texts as long as a path.
QString storeWith(const QTemporaryDir& dir, int count)
{
    const QString folder = dir.filePath(kKey);
    QDir().mkpath(folder);
    QByteArray content;
    for (int k = 0; k < count; ++k)
        content += "Value" + QByteArray::number(k) + (k % 2 ? "=sz:/home/user/Data/Series " : "=dword:")
                   + QByteArray::number(k) + '\n';
    QFile file(QDir(folder).filePath(QStringLiteral("values.conf")));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return dir.path();
}

// Each iteration opens the key and does `work` with each boolean option.
template <class Work>
void withEachOption(benchmark::State& state, Work work)
{
    const QTemporaryDir dir;
    const QString root = storeWith(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SettingsAccessor accessor(root);
        accessor.OpenKey(kKey, false);
        for (const BooleanOption& option : kBooleanOptions)
            work(accessor, option);
    }
}

void BM_LoadOptions(benchmark::State& state)
{
    withEachOption(state, [](SettingsAccessor& accessor, const BooleanOption& option) {
        benchmark::DoNotOptimize(accessor.ValueExists(QString::fromLatin1(option.name)));
    });
}

void BM_SaveOptions(benchmark::State& state)
{
    withEachOption(state, [](SettingsAccessor& accessor, const BooleanOption& option) {
        accessor.WriteBool(QString::fromLatin1(option.name), option.initial);
    });
}

}

BENCHMARK(BM_LoadOptions)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOptions)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);
