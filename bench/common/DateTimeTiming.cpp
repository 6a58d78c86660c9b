// The measuring half of compare-datetimes.
//   datetime_timing write PATH ROWS   writes ROWS ISO time stamps one a
//       second from "2024-03-01 08:00:00", one a line
//   datetime_timing read PATH RUNS    puts the stamps of PATH into a table
//       column (not timed), then turns the column into times RUNS times
// A read prints "SECONDS": the best time of the runs.
#include "DateTimeColumn.h"
#include <QChar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void writeStamps(const std::string& path, long rows)
{
    std::ofstream out(path, std::ios::binary);
    const long start = 8 * 3600;
    for (long k = 0; k < rows; ++k) {
        const long time = start + k;
        const long day = 1 + time / 86'400;
        char text[64];
        std::snprintf(text, sizeof text, "2024-03-%02ld %02ld:%02ld:%02ld\n", day, time / 3600 % 24, time / 60 % 60,
                      time % 60);
        out << text;
    }
}

double readStamps(const std::string& path, int runs)
{
    TDataTable table(1, 1);
    table.setCell(0, 0, QStringLiteral("Time"));
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int row = 1;
    while (std::getline(in, line))
        table.setCellUtf8(0, row++, QUtf8StringView(line.data(), static_cast<qsizetype>(line.size())));
    table.setRowCount(row);
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<DateTimeColumn> column = ReadDateTimeColumn(table, 0, QLatin1Char('.'));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!column || static_cast<int>(column->seconds.size()) != row - 1) {
            std::fprintf(stderr, "the stamps did not read as a date-time column\n");
            std::exit(1);
        }
        best = std::min(best, seconds);
    }
    return best;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "write") {
        writeStamps(argv[2], std::atol(argv[3]));
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "read") {
        std::printf("%.6f\n", readStamps(argv[2], std::atoi(argv[3])));
        return 0;
    }
    std::fprintf(stderr, "usage: datetime_timing write PATH ROWS | read PATH RUNS\n");
    return 2;
}
