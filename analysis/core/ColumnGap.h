#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>
#include <optional>

// An empty cell inside a column: the column extraction stops there, so the
// values below it are not part of the series.
struct ColumnGap {
    // The empty cell's row as a spreadsheet numbers it: the names' row is 1.
    int row = 0;
    // The non-empty cells below it.
    int valuesBelow = 0;
};

// The first empty cell (after removing spaces, as the extraction cleans
// them) of column `column` from row 1 down, when any non-empty cell lies
// below it among the stored cells; nullopt for a column that simply ends.
std::optional<ColumnGap> FindColumnGap(const TDataTable& table, int column);

// A count as a message shows it, its digits grouped in threes: "2,276", or
// "2 276" where the decimal separator is the comma.
QString GroupedCount(int count, QChar decimalSeparator);
