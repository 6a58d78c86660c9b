/*
 * Resumes extraction at the row after the last value held: with 10 values, reading starts at row
 * 11.
 */
#include "ColumnGrowth.h"
#include "ColumnExtraction.h"

int ExtendColumnSeries(const TDataTable& table, int column, QChar decimalSeparator, TArray& values, EmptyCells rule)
{
    const std::size_t before = values.size();
    AppendColumnValues(table, column, decimalSeparator, rule, static_cast<int>(before) + 1, values);
    return static_cast<int>(values.size() - before);
}
