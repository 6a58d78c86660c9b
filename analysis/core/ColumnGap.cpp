/*
 * Finds the empty cells inside a column and words rows and counts for messages. Both searches
 * start at row 1, below the names, stop at the stored cells and share one test of blankness; table
 * rows count from 0, so results add 1 to match a spreadsheet.
 */
#include "ColumnGap.h"
#include <QStringList>
#include <algorithm>

bool IsBlankCell(QUtf8StringView cell)
{
    // True for a cell of no characters too; a tab counts as content.
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == ' '; });
}

std::optional<ColumnGap> FindColumnGap(const TDataTable& table, int column)
{
    if (column < 0)
        return std::nullopt;
    const int rows = table.storedRows(column);
    int row = 1;
    while (row < rows && !IsBlankCell(table.cellUtf8(column, row)))
        ++row;
    // Stays 0 when the column has no blank, since row then equals rows.
    int below = 0;
    for (int r = row + 1; r < rows; ++r)
        below += IsBlankCell(table.cellUtf8(column, r)) ? 0 : 1;
    if (below == 0)
        return std::nullopt;
    return ColumnGap{row + 1, below};
}

QString GroupedCount(int count, QChar decimalSeparator)
{
    const QChar group = decimalSeparator == QLatin1Char(',') ? QLatin1Char(' ') : QLatin1Char(',');
    QString digits = QString::number(std::abs(count));
    // Runs from the right, so an insertion never shifts the places still to come: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, group);
    return count < 0 ? QLatin1Char('-') + digits : digits;
}

ColumnBreaks FindColumnBreaks(const TDataTable& table, int column)
{
    ColumnBreaks breaks;
    if (column < 0)
        return breaks;
    // Stretches are closed by the value below them: empty cells after the
    // last value end the column and are no break.
    int open = 0;
    for (int row = 1; row < table.storedRows(column); ++row) {
        const bool blank = IsBlankCell(table.cellUtf8(column, row));
        if (blank && open == 0)
            open = row;
        if (!blank && open > 0) {
            // Blank table rows 39 to 41 with a value at 42 give 40 to 42, three cells.
            breaks.stretches.push_back({open + 1, row});
            breaks.emptyCells += row - open;
            open = 0;
        }
    }
    return breaks;
}

QString BreakRowsText(const ColumnBreaks& breaks, int named)
{
    QStringList stretches;
    for (const ColumnBreaks::Stretch& stretch : breaks.stretches) {
        if (stretches.size() == named) {
            stretches << QString(QChar(0x2026));
            break;
        }
        stretches << (stretch.first == stretch.last
                          ? QString::number(stretch.first)
                          : QString::number(stretch.first) + QChar(0x2013) + QString::number(stretch.last));
    }
    return stretches.join(QStringLiteral(", "));
}
