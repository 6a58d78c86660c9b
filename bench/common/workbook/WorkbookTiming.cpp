// Times one read or write of a workbook by our layer, for the comparison
// script: prints "seconds cells peak_rss_bytes rss_before_bytes" (the
// resident size at its peak, and just before the read or write began).
//   workbook_timing read FILE
//   workbook_timing write FILE ROWS COLUMNS     (a numeric table)
#include "DataTable.h"
#include "NumberFormat.h"
#include "Workbook.h"
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sys/resource.h>

namespace {

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * 4096L;
}

long peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// The comparison script writes the same values from Python:
// ((row * 131 + column * 977) * 2654435761 mod 100000007) / 1000.
TDataTable numericTable(int rows, int columns)
{
    TDataTable table(columns, rows);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            const unsigned long long key =
                (static_cast<unsigned long long>(row) * 131 + column * 977ULL) * 2654435761ULL % 100000007ULL;
            table.setCell(column, row, NumberToText(key / 1000.0, QLatin1Char('.')));
        }
    return table;
}

}

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "read") != 0 && (std::strcmp(argv[1], "write") != 0 || argc < 5))) {
        std::fprintf(stderr, "usage: %s read FILE | write FILE ROWS COLUMNS\n", argv[0]);
        return 2;
    }
    try {
        const QString path = QString::fromLocal8Bit(argv[2]);
        const bool reading = std::strcmp(argv[1], "read") == 0;
        TDataTable table;
        if (!reading)
            table = numericTable(std::atoi(argv[3]), std::atoi(argv[4]));
        const long before = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        if (reading)
            ReadWorkbook(table, path, QLatin1Char('.'));
        else
            WriteWorkbook(table, path, QLatin1Char('.'));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long cells = static_cast<long>(table.ColCount()) * (reading ? table.RowCount() - 2 : table.RowCount());
        std::printf("%.4f %ld %ld %ld\n", seconds, cells, peakResidentBytes(), before);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
