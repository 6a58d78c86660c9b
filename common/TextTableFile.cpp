#include "TextTableFile.h"
#include "TextFile.h"

void LoadTextFile(const QString& path, TDataTable& table)
{
    QStringList lines = ReadTextFile(path);
    // ReadTextFile never yields more lines than a 32-bit count holds.
    const int count = static_cast<int>(lines.size());
    table.setRowCount(count);
    table.reserveRows(0, count);
    for (int k = 0; k < count; ++k)
        table.setCell(0, k, std::move(lines[k]));
}
