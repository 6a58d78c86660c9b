/*
 * Sorts columns into date-times, numbers and text by their first value cell alone, and builds the
 * choosers' column lists from that. Each call reads the table afresh and keeps nothing.
 */
#include "ColumnKinds.h"
#include "CellCleaner.h"
#include "DateTimeColumn.h"
#include "NumberText.h"

ColumnKind ColumnKindOf(const TDataTable& table, int column, QChar decimalSeparator)
{
    const QUtf8StringView cell = table.cellUtf8(column, 1);
    // Tested on the cell as stored, before cleaning, and ahead of the number test, so a date-time
    // wins.
    if (IsDateTimeCell(cell))
        return ColumnKind::DateTime;
    CellCleaner cleaner(decimalSeparator);
    const QUtf8StringView cleaned = cleaner.clean(cell);
    return !cleaned.isEmpty() && IsNumberText(cleaned, decimalSeparator) ? ColumnKind::Number : ColumnKind::Text;
}

QList<int> TimeColumnCandidates(const TDataTable& table, QChar decimalSeparator)
{
    QList<int> dateTimes;
    QList<int> numbers;
    for (int column = 0; column < table.ColCount(); ++column) {
        const ColumnKind kind = ColumnKindOf(table, column, decimalSeparator);
        if (kind == ColumnKind::DateTime)
            dateTimes << column;
        else if (kind == ColumnKind::Number)
            numbers << column;
    }
    return dateTimes + numbers;
}

int FirstNumericColumn(const TDataTable& table, QChar decimalSeparator)
{
    for (int column = 0; column < table.ColCount(); ++column) {
        if (ColumnKindOf(table, column, decimalSeparator) == ColumnKind::Number)
            return column;
    }
    // Also the answer when column 0 is itself numeric, so callers cannot tell the two apart.
    return 0;
}
