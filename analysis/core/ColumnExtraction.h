#pragma once
#include "DataTable.h"
#include "EmptyCells.h"
#include "TArray.h"
#include <QChar>
#include <QString>
#include <optional>

// One column of the table as a numeric series.
struct ColumnSeries {
    TArray rawSeries;      // element i holds row i + 1
    int seriesLength = 0;  // rawSeries.size()
    double rawMax = 0;     // Maxa of the values present
};

// Extracts column `column` from row 1 downward: each cell cleaned by
// ProbelDel, rewritten by TchkVZpt and converted. Under EndColumn the first
// empty cell ends the series; under LeaveBreak an empty cell with values
// below it stands in the series as a break (a quiet NaN, see
// SeriesBreaks.h) and the series ends at the column's last value. Returns
// nullopt when the column holds no value ("There is no number in column!"
// is the caller's to show). A cell that does not convert fails with "'%s'
// is not a valid floating point value"; a negative column with "List index
// out of bounds (%d)".
std::optional<ColumnSeries> CM(const TDataTable& table, int column, QChar decimalSeparator,
                               EmptyCells rule = EmptyCells::EndColumn);

// The values of rows `fromRow` downward appended to `values` as CM reads
// them under the rule. Returns the cleaned text of the first cell that does
// not convert (the values stop before it), nullopt when the column ended.
std::optional<QString> AppendColumnValues(const TDataTable& table, int column, QChar decimalSeparator, EmptyCells rule,
                                          int fromRow, TArray& values);
