// Loading and saving table files against their floors: reading the same
// file into a list of line strings, and writing the same bytes.
#include "DataBaseFile.h"
#include "TextFile.h"
#include "TextTableFile.h"
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int kColumns = 20;
constexpr int kValues = 65535;
constexpr int kTextLines = 1'000'000;
const QChar kSeparator = QLatin1Char(',');

const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    return dir;
}

// Measured values as a logger writes them: a sign, a few digits, a fraction.
QString valueText(std::mt19937& random)
{
    std::uniform_real_distribution<double> value(-5000, 5000);
    return QString::number(value(random), 'f', 3).replace(QLatin1Char('.'), kSeparator);
}

const TDataTable& wideTable()
{
    static const TDataTable table = [] {
        TDataTable t(kColumns, kValues + 1);
        std::mt19937 random(503);
        for (int c = 0; c < kColumns; ++c) {
            t.setCell(c, 0, QStringLiteral("Sensor %1").arg(c + 1));
            for (int r = 1; r <= kValues; ++r)
                t.setCell(c, r, valueText(random));
        }
        return t;
    }();
    return table;
}

const QString& dataBasePath()
{
    static const QString path = [] {
        QString p = folder().filePath(QStringLiteral("wide.tsdb"));
        SaveDataBaseFile(wideTable(), p, kSeparator);
        return p;
    }();
    return path;
}

const QString& textPath()
{
    static const QString path = [] {
        QString p = folder().filePath(QStringLiteral("logger.txt"));
        QStringList lines{QStringLiteral("Logger channel 1")};
        std::mt19937 random(1251);
        for (int k = 1; k < kTextLines; ++k)
            lines.append(valueText(random));
        WriteTextFile(p, lines);
        return p;
    }();
    return path;
}

// The floor: the file's lines into a list of strings, the plainest way.
// (Every benchmark asks for its file before the timed loop, so that making
// the file is never timed.)
void readLinesFloor(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
}

// The same in Qt's idiom, into a list of QString lines.
void readQtLinesFloor(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QTextStream in(&file);
        QStringList lines;
        while (!in.atEnd())
            lines.append(in.readLine());
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_DataBaseFloor_ReadLines(benchmark::State& state)
{
    readLinesFloor(state, dataBasePath());
}
void BM_DataBaseFloor_QtReadLines(benchmark::State& state)
{
    readQtLinesFloor(state, dataBasePath());
}
void BM_TextFloor_ReadLines(benchmark::State& state)
{
    readLinesFloor(state, textPath());
}
void BM_TextFloor_QtReadLines(benchmark::State& state)
{
    readQtLinesFloor(state, textPath());
}

void BM_DataBase_ReadTextFile(benchmark::State& state)
{
    const QString& path = dataBasePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTextFile(path).size());
}

void BM_DataBase_Load(benchmark::State& state)
{
    const QString& path = dataBasePath();
    for (auto _ : state) {
        TDataTable table;
        LoadDataBaseFile(path, table, kSeparator);
        benchmark::DoNotOptimize(table.storedColumns());
    }
}

void BM_Text_Load(benchmark::State& state)
{
    const QString& path = textPath();
    for (auto _ : state) {
        TDataTable table;
        LoadTextFile(path, table);
        benchmark::DoNotOptimize(table.RowCount());
    }
}

void BM_DataBase_Save(benchmark::State& state)
{
    const TDataTable& table = wideTable();
    const QString target = folder().filePath(QStringLiteral("saved.tsdb"));
    for (auto _ : state)
        SaveDataBaseFile(table, target, kSeparator);
    state.SetBytesProcessed(state.iterations() * QFile(target).size());
}

QByteArray savedBytes()
{
    QFile source(dataBasePath());
    source.open(QIODevice::ReadOnly);
    return source.readAll();
}

// The floor of saving: the very bytes of the saved file, written in one go,
// either over the previous file (QFile) or the way the system writes every
// file (QSaveFile: a temporary file beside the target, synced and renamed
// over it).
template <typename File>
void writeSameBytes(benchmark::State& state, const QString& name)
{
    const QByteArray bytes = savedBytes();
    const QString target = folder().filePath(name);
    for (auto _ : state) {
        File out(target);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        if constexpr (std::is_same_v<File, QSaveFile>)
            out.commit();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DataBaseFloor_WriteBytes(benchmark::State& state)
{
    writeSameBytes<QFile>(state, QStringLiteral("bytes.tsdb"));
}

void BM_DataBaseFloor_SafelyWriteBytes(benchmark::State& state)
{
    writeSameBytes<QSaveFile>(state, QStringLiteral("safe.tsdb"));
}

}

BENCHMARK(BM_DataBaseFloor_ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBaseFloor_QtReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBase_ReadTextFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBase_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFloor_ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFloor_QtReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBaseFloor_WriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBaseFloor_SafelyWriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBase_Save)->Unit(benchmark::kMillisecond);
