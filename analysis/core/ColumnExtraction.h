#pragma once
#include "DataTable.h"
#include "TArray.h"
#include <QChar>
#include <optional>

// One column of the table as a numeric series.
struct ColumnSeries {
    TArray rawSeries;      // element i holds row i + 1
    int seriesLength = 0;  // rawSeries.size()
    double rawMax = 0;     // Maxa(rawSeries, seriesLength)
};

// Extracts column `column` from row 1 downward: each cell cleaned by
// ProbelDel, ended at the first empty one, rewritten by TchkVZpt and
// converted. Returns nullopt when the column holds no value ("There is no
// number in column!" is the caller's to show). A cell that does not convert
// fails with "'%s' is not a valid floating point value"; a negative column
// with "List index out of bounds (%d)".
std::optional<ColumnSeries> CM(const TDataTable& table, int column, QChar decimalSeparator);
