#pragma once
#include "DataTable.h"
#include "DateTimeText.h"
#include "TArray.h"
#include <QChar>
#include <QUtf8StringView>
#include <optional>

// A column of the table whose every value cell, from row 1 to the first
// empty one (as the column extraction reads a column), is a date-time under
// one layout (DateTimeText.h).
struct DateTimeColumn {
    DateTimeLayout layout = DateTimeLayout::Iso;
    // The day/month order of a column with the year last that no value
    // told (every first and second field 12 or less): day first under a
    // "," decimal separator, month first under ".".
    bool orderAssumed = false;
    // The first row's stamp, which the times count from.
    DateTimeStamp first;
    // Each row's time in seconds from the first row's; times of day alone
    // count on into the next day when one falls below the one before.
    TArray seconds;
};

// The column as date-times; nullopt when a cell breaks the layout of the
// first (the column is then text; `brokenRow`, when given, gets that
// cell's row, the names' row being 0) or the column holds no value.
std::optional<DateTimeColumn> ReadDateTimeColumn(const TDataTable& table, int column, QChar decimalSeparator,
                                                 int* brokenRow = nullptr);

// Whether a cell reads as a date-time under some layout: what the choosers
// look at to tell a date-time column from a numeric or a text one.
bool IsDateTimeCell(QUtf8StringView cell);
