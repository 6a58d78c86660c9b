#pragma once
#include "DataTable.h"
#include "DateTimeTicks.h"
#include "TArray.h"
#include <QChar>
#include <QString>
#include <optional>

// A column chosen as the time axis, read as numbers or as date-times.
struct TimeColumnValues {
    // The numbers, or a date-time column's seconds from its first row.
    TArray values;
    // A date-time column's clock; nullopt for numbers.
    std::optional<DateTimeAxis> dates;
    // A date-time column whose day/month order no value told: the notice
    // says which order was taken.
    bool orderAssumed = false;
    bool dayFirst = false;
};

// The column whose row 1 is a date-time read as date-times (a cell breaking
// their layout fails with "The column '%1' holds no date-time at row %2:
// '%3'." in `breakMessage`, rows as a spreadsheet numbers them), any other
// as the column extraction reads numbers (failing as it does). nullopt for
// a column that holds no value.
std::optional<TimeColumnValues> ReadTimeColumn(const TDataTable& table, int column, QChar decimalSeparator,
                                               const QString& breakMessage);
