// Any bytes as a delimited text file: the reader fills a table or fails
// with its message, the same on one core and on several, in one piece and
// in small pieces alike (so that the body's pieces start at any line, also
// inside quotes); the table written as CSV reads back with the same cells.
#include "DelimitedTextFile.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "SameCells.h"
#include <QFileInfo>
#include <cstdlib>

namespace {
// The notice, or the failure's message, of a read into the table.
QString readInto(const QString& path, TDataTable& table, qsizetype piece, const CoreShare& cores)
{
    try {
        return LoadDelimitedTextFile(path, table, QLatin1Char('.'), {}, piece, cores).notice;
    } catch (const Failure& failure) {
        return QStringLiteral("failed: ") + failure.message();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = inputFile(data, size, ".csv");
    TDataTable whole;
    const QString said = readInto(path, whole, kTextFilePiece, CoreShare{});
    for (const auto& [piece, cores] : {std::pair{qsizetype{7}, 1}, {7, 3}, {64, 4}, {kTextFilePiece, 2}}) {
        TDataTable pieces;
        if (readInto(path, pieces, piece, CoreShare{cores, 1}) != said || !sameCells(whole, pieces))
            std::abort();
    }
    if (said.startsWith(QStringLiteral("failed: ")))
        return 0;

    // Written with "," and read back with "," and one header row (the names
    // as read are one row now), the table gives its cells again.
    const QString written = inputFile(nullptr, 0, "-written.csv");
    SaveDelimitedTextFile(whole, written, QLatin1Char('.'));
    // A table of no cells writes an empty file, which has no header row to
    // read back (asking for one there is refused, as it should be).
    if (QFileInfo(written).size() == 0)
        return 0;
    DelimitedTextChoice choice;
    choice.delimiter = ',';
    choice.decimalMark = '.';
    choice.headerRows = 1;
    TDataTable back;
    LoadDelimitedTextFile(written, back, QLatin1Char('.'), choice);
    for (int c = 0; c < whole.ColCount(); ++c)
        for (int r = 0; r < whole.RowCount(); ++r)
            if (whole.cellUtf8(c, r) != back.cellUtf8(c, r))
                std::abort();
    if (whole.ColCount() != back.ColCount() || whole.RowCount() != back.RowCount())
        std::abort();
    return 0;
}
