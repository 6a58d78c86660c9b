/*
 * Scans the rows appended to a table for the first text in each column that held a number just
 * above them. Every cell is cleaned, then parsed with the same decimal separator.
 */
#include "TextAmongNumbers.h"
#include "CellCleaner.h"
#include "NumberText.h"

namespace {
enum class CellKind { Empty, Number, Text };

CellKind kindOf(const TDataTable& table, int column, int row, CellCleaner& cleaner, QChar decimalSeparator)
{
    const QUtf8StringView text = cleaner.clean(table.cellUtf8(column, row));
    if (text.isEmpty())
        return CellKind::Empty;
    return NumberFromText(text, decimalSeparator) ? CellKind::Number : CellKind::Text;
}
}

QList<TextAmongNumbers> TextsAmongNumbers(const TDataTable& table, int firstNewRow, QChar decimalSeparator)
{
    QList<TextAmongNumbers> found;
    // Row 0 holds the names: a column with no value yet holds no numbers.
    if (firstNewRow < 2)
        return found;
    CellCleaner cleaner(decimalSeparator);
    for (int column = 0; column < table.ColCount(); ++column) {
        // With firstNewRow 10, row 9 alone decides: a column already ended by a text or an empty
        // cell there is not reported again.
        if (kindOf(table, column, firstNewRow - 1, cleaner, decimalSeparator) != CellKind::Number)
            continue;
        for (int row = firstNewRow; row < table.RowCount(); ++row) {
            if (kindOf(table, column, row, cleaner, decimalSeparator) == CellKind::Text) {
                found << TextAmongNumbers{column, row, table.Cells(column, row)};
                // One text per column is enough; later ones are not looked for.
                break;
            }
        }
    }
    return found;
}
