// Any bytes as a text series: every encoding and line break is read into
// one column, or refused with a message, the same on one core and on
// several, in one piece and in small pieces alike; writing the lines and
// reading them back gives the same lines.
#include "ColumnExtraction.h"
#include "Failure.h"
#include "FuzzInput.h"
#include "SameCells.h"
#include "TextFile.h"
#include "TextTableFile.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList lines;
    TDataTable table;
    try {
        lines = ReadTextFile(inputFile(data, size, ".txt"));
        LoadTextFile(inputFile(data, size, ".txt"), table);
    } catch (const Failure&) {
        return 0;  // a file cut part way through a wide character is refused
    }
    for (const auto& [piece, cores] : {std::pair{qsizetype{7}, 3}, {64, 4}, {kTextFilePiece, 2}}) {
        TDataTable pieces;
        LoadTextFile(inputFile(data, size, ".txt"), pieces, piece, CoreShare{cores, 1});
        if (!sameCells(table, pieces))
            std::abort();
    }
    try {
        CM(table, 0, QLatin1Char(','));
    } catch (const Failure&) {
    }

    // Lines read hold no breaks; those without lone surrogates (which UTF-8
    // cannot carry) survive a write and a read unchanged.
    // A byte-order mark at the very start would be read as one.
    QStringList plain;
    for (const QString& line : lines) {
        const bool firstWithMark = plain.isEmpty() && line.startsWith(QChar(0xFEFF));
        if (!firstWithMark && QString::fromUtf8(line.toUtf8()) == line)
            plain.append(line);
    }
    const QString written = inputFile(nullptr, 0, "-written.txt");
    WriteTextFile(written, plain);
    if (ReadTextFile(written) != plain)
        std::abort();
    return 0;
}
