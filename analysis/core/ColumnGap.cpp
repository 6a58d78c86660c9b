/*
 * Finds where a column breaks off before its last filled cell, and formats counts for messages.
 */
#include "ColumnGap.h"
#include <algorithm>

namespace {
bool blank(QUtf8StringView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}
}

std::optional<ColumnGap> FindColumnGap(const TDataTable& table, int column)
{
    if (column < 0)
        return std::nullopt;
    const int rows = table.storedRows(column);
    int row = 1;
    while (row < rows && !blank(table.cellUtf8(column, row)))
        ++row;
    int below = 0;
    // With rows 1, 2 and 5 filled and 3 and 4 blank, row stops at 3 and below becomes 1, giving
    // {4, 1}.
    for (int r = row + 1; r < rows; ++r)
        below += blank(table.cellUtf8(column, r)) ? 0 : 1;
    if (below == 0)
        return std::nullopt;
    return ColumnGap{row + 1, below};
}

QString GroupedCount(int count, QChar decimalSeparator)
{
    const QChar group = decimalSeparator == QLatin1Char(',') ? QLatin1Char(' ') : QLatin1Char(',');
    QString digits = QString::number(std::abs(count));
    // Working from the right keeps the positions still to come valid: 1234567 takes separators at
    // 4, then 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, group);
    return count < 0 ? QLatin1Char('-') + digits : digits;
}
