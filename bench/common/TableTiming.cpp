// Writes and reads the large table files of bench/common/compare-tables.
//   table_timing write FOLDER ROWS LINES   writes FOLDER/wide.tsdb (20
//       columns of ROWS values each, "." as the separator), FOLDER/wide.csv
//       (the same numbers as a CSV file with a header line),
//       FOLDER/wide-eu.csv (the same with ";" between fields, "," decimals
//       and a quoted header, as European loggers write them) and
//       FOLDER/lines.txt (LINES lines of one digit each)
//   table_timing tsdb PATH RUNS   loads a data-base file RUNS times
//   table_timing txt PATH RUNS    loads a text file RUNS times
//   table_timing csv PATH RUNS    loads a delimited text file RUNS times
//   table_timing csv-write PATH OUT RUNS   loads a delimited text file once,
//       then writes it as CSV to OUT RUNS times
//   table_timing tsdb-write PATH OUT RUNS  loads a data-base file once, then
//       writes it as a data-base file to OUT RUNS times
// A load prints "SECONDS PEAK_BYTES": the best time of the runs and the
// process's peak resident memory (VmHWM).
#include "DataBaseFile.h"
#include "DelimitedTextFile.h"
#include "TextTableFile.h"
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kColumns = 20;

// A measured value as a logger writes it: a sign, three digits, seven
// decimals, from a fixed sequence so that every run writes the same file.
std::string valueText(std::uint64_t& state)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double value = static_cast<double>(state >> 11) / 9007199254740992.0 * 2000 - 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", value);
    return text;
}

void writeFiles(const std::string& folder, long rows, long lines)
{
    std::ofstream tsdb(folder + "/wide.tsdb", std::ios::binary);
    std::ofstream csv(folder + "/wide.csv", std::ios::binary);
    std::ofstream eu(folder + "/wide-eu.csv", std::ios::binary);
    std::vector<std::string> values(static_cast<std::size_t>(kColumns) * static_cast<std::size_t>(rows));
    std::uint64_t state = 20261221;
    for (std::string& value : values)
        value = valueText(state);  // row after row, as the CSV holds them
    tsdb << kColumns << "\r\n" << rows + 1 << "\r\n";
    for (int c = 0; c < kColumns; ++c) {
        tsdb << "Sensor " << c + 1 << "\r\n";
        csv << (c ? "," : "") << "Sensor " << c + 1;
        eu << (c ? ";" : "") << "\"Sensor " << c + 1 << "; mV\"";
        for (long r = 0; r < rows; ++r)
            tsdb << values[static_cast<std::size_t>(r) * kColumns + c] << "\r\n";
    }
    csv << "\n";
    eu << "\r\n";
    for (long r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            std::string value = values[static_cast<std::size_t>(r) * kColumns + c];
            csv << (c ? "," : "") << value;
            std::replace(value.begin(), value.end(), '.', ',');
            eu << (c ? ";" : "") << value;
        }
        csv << "\n";
        eu << "\r\n";
    }
    std::ofstream txt(folder + "/lines.txt", std::ios::binary);
    txt << "Digits\n";
    for (long k = 1; k < lines; ++k)
        txt << static_cast<char>('0' + k % 10) << '\n';
}

long peakBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) * 1024;
    return 0;
}

template <typename Load>
void timeLoads(int runs, Load load)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        TDataTable table;
        const auto start = std::chrono::steady_clock::now();
        load(table);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    std::printf("%.4f %ld\n", best, peakBytes());
}

// A write prints "SECONDS PEAK_BYTES" too.
template <typename Save>
void timeWrites(const TDataTable& table, int runs, Save save)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        save(table);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    std::printf("%.4f %ld\n", best, peakBytes());
}

}

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "write") == 0) {
        writeFiles(argv[2], std::atol(argv[3]), std::atol(argv[4]));
        return 0;
    }
    if (argc == 4) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        const int runs = std::max(1, std::atoi(argv[3]));
        if (std::strcmp(argv[1], "tsdb") == 0)
            timeLoads(runs, [&](TDataTable& table) { LoadDataBaseFile(path, table, QLatin1Char('.')); });
        else if (std::strcmp(argv[1], "txt") == 0)
            timeLoads(runs, [&](TDataTable& table) { LoadTextFile(path, table); });
        else if (std::strcmp(argv[1], "csv") == 0)
            timeLoads(runs, [&](TDataTable& table) { LoadDelimitedTextFile(path, table, QLatin1Char('.')); });
        else
            return 2;
        return 0;
    }
    if (argc == 5 && (std::strcmp(argv[1], "csv-write") == 0 || std::strcmp(argv[1], "tsdb-write") == 0)) {
        const QString in = QString::fromLocal8Bit(argv[2]);
        const QString out = QString::fromLocal8Bit(argv[3]);
        const int runs = std::max(1, std::atoi(argv[4]));
        TDataTable table;
        if (argv[1][0] == 'c') {
            LoadDelimitedTextFile(in, table, QLatin1Char('.'));
            timeWrites(table, runs, [&](const TDataTable& t) { SaveDelimitedTextFile(t, out, QLatin1Char('.')); });
        } else {
            LoadDataBaseFile(in, table, QLatin1Char('.'));
            timeWrites(table, runs, [&](const TDataTable& t) { SaveDataBaseFile(t, out, QLatin1Char('.')); });
        }
        return 0;
    }
    std::fprintf(stderr,
                 "usage: table_timing write FOLDER ROWS LINES | tsdb|txt|csv PATH RUNS | csv-write|tsdb-write PATH OUT "
                 "RUNS\n");
    return 2;
}
