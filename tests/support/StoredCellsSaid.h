#pragma once
#include "DataTable.h"
#include <QStringList>

// The counts of the table and every stored cell, column by column with how
// far each is stored, after what `said` holds: what a reader's outcome is
// compared by, down to the cells it left empty.
inline void SayStoredCells(const TDataTable& table, QStringList& said)
{
    said << QStringLiteral("%1x%2").arg(table.ColCount()).arg(table.RowCount());
    for (int c = 0; c < table.storedColumns(); ++c) {
        said << QStringLiteral("column %1 to row %2:").arg(c).arg(table.storedRows(c));
        for (int r = 0; r < table.storedRows(c); ++r)
            said << table.Cells(c, r);
    }
}
