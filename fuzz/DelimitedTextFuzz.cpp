// Any bytes as a delimited text file: the reader fills a table or fails
// with its message, in one piece and in small pieces alike; the table
// written as CSV reads back with the same cells.
#include "DelimitedTextFile.h"
#include "Failure.h"
#include "FuzzInput.h"
#include <cstdlib>

namespace {
bool sameCells(const TDataTable& a, const TDataTable& b)
{
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount())
        return false;
    for (int c = 0; c < a.ColCount(); ++c)
        for (int r = 0; r < a.RowCount(); ++r)
            if (a.cellUtf8(c, r) != b.cellUtf8(c, r))
                return false;
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = inputFile(data, size, ".csv");
    TDataTable whole;
    DelimitedTextRead read;
    try {
        read = LoadDelimitedTextFile(path, whole, QLatin1Char('.'));
    } catch (const Failure&) {
        return 0;
    }
    TDataTable pieces;
    LoadDelimitedTextFile(path, pieces, QLatin1Char('.'), {}, 7);
    if (!sameCells(whole, pieces))
        std::abort();

    // Written with "," and read back with "," and one header row (the names
    // as read are one row now), the table gives its cells again.
    const QString written = inputFile(nullptr, 0, "-written.csv");
    SaveDelimitedTextFile(whole, written, QLatin1Char('.'));
    DelimitedTextChoice choice;
    choice.delimiter = ',';
    choice.decimalMark = '.';
    choice.headerRows = 1;
    TDataTable back;
    LoadDelimitedTextFile(written, back, QLatin1Char('.'), choice);
    if (!sameCells(whole, back))
        std::abort();
    return 0;
}
