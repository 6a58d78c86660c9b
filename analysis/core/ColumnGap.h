#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>
#include <QUtf8StringView>
#include <optional>
#include <vector>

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

// A cell that is empty once its spaces are removed, as the extraction
// cleans it.
bool IsBlankCell(QUtf8StringView cell);

// The empty cells a column goes on past when they are left as breaks: those
// above its last value, from row 1 down.
struct ColumnBreaks {
    // One stretch of empty cells, its first and last row as a spreadsheet
    // numbers them (the names' row is 1).
    struct Stretch {
        int first = 0;
        int last = 0;
    };
    std::vector<Stretch> stretches;
    int emptyCells = 0;
};
ColumnBreaks FindColumnBreaks(const TDataTable& table, int column);

// Where the breaks are, as a notice shows it: the first `named` stretches,
// "12", "40–42", joined by ", ", then "…" when there are more.
QString BreakRowsText(const ColumnBreaks& breaks, int named = 3);

// A count as a message shows it, its digits grouped in threes: "2,276", or
// "2 276" where the decimal separator is the comma.
QString GroupedCount(int count, QChar decimalSeparator);
