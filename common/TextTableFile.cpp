#include "TextTableFile.h"
#include "TextFile.h"

void LoadTextFile(const QString& path, TDataTable& table)
{
    // ReadTextFileLines never hands over more lines than a 32-bit count holds.
    int count = 0;
    ReadTextFileLines(path, [&](QString&& line) { table.setCell(0, count++, std::move(line)); });
    table.setRowCount(count);
}
