#include "TextTableFile.h"
#include "TextFile.h"

void LoadTextFile(const QString& path, TDataTable& table, qsizetype pieceSize)
{
    // ReadTextFileLines never hands over more lines than a 32-bit count holds.
    int count = 0;
    ReadTextFileLines(
        path, [&](QUtf8StringView line) { table.setCellUtf8(0, count++, line); }, pieceSize);
    table.setRowCount(count);
}
