#include "TextTableFile.h"
#include "ReadFailure.h"
#include "TableNames.h"
#include "TextFile.h"

TextFileRead LoadTextFile(const QString& path, TDataTable& table, qsizetype pieceSize)
{
    // ReadTextFileLines never hands over more lines than a 32-bit count holds.
    int count = 0;
    TextFileRead read;
    ReadFileNamed(path, [&](QFile& file) {
        read.encoding = ReadTextLines(
            file, [&](QUtf8StringView line) { table.setCellUtf8(0, count++, line); }, pieceSize);
        read.bytesRead = file.pos();
    });
    table.setRowCount(count);
    // The rows appended later go below the name put above the values.
    if (NameHeaderlessColumns(table, QLatin1Char('.')))
        ++count;
    read.lines = count;
    return read;
}

qsizetype AppendTextLines(QByteArrayView bytes, TextEncoding encoding, TDataTable& table, int& lines)
{
    return ReadCompleteLines(bytes, encoding, [&](QUtf8StringView line, qsizetype) {
        if (lines >= TDataTable::kMaxShownRows)
            throw ReadFailure::cannotOpen(
                QStringLiteral("It has more than %1 rows, more than a table can show.").arg(TDataTable::kMaxShownRows));
        table.setCellUtf8(0, lines++, line);
        table.setRowCount(lines);
    });
}
