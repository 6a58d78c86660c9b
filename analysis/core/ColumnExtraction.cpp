#include "ColumnExtraction.h"
#include "CellCleaner.h"
#include "ColumnGap.h"
#include "Failure.h"
#include "MessageText.h"
#include "NumberText.h"
#include "SeriesBreaks.h"
#include <algorithm>

namespace {
// The last row below the names that holds a value, 0 when none does.
int LastValueRow(const TDataTable& table, int column)
{
    for (int row = table.storedRows(column) - 1; row >= 1; --row) {
        if (!IsBlankCell(table.cellUtf8(column, row)))
            return row;
    }
    return 0;
}
}

std::optional<QString> AppendColumnValues(const TDataTable& table, int column, QChar decimalSeparator, EmptyCells rule,
                                          int fromRow, TArray& values)
{
    // Under EndColumn the scan ignores RowCount: it ends at the first cell
    // that is empty after cleaning (ProbelDel, then TchkVZpt), so cells kept
    // outside the counts are read too. Past the stored cells every cell is
    // empty, so it always ends. Under LeaveBreak it ends past the last
    // value instead, empty cells above it standing as breaks.
    const int lastRow = rule == EmptyCells::LeaveBreak && column >= 0 ? LastValueRow(table, column) : 0;
    // Cells are cleaned as the table keeps them, in UTF-8: no string is
    // made for each. The values grow in a local array, which the compiler
    // keeps in registers across the calls of the scan, and go back whole.
    CellCleaner cleaner(decimalSeparator);
    TArray grown = std::move(values);
    std::optional<QString> broken;
    for (int row = fromRow;; ++row) {
        const QUtf8StringView text = cleaner.clean(table.cellUtf8(column, row));
        if (text.isEmpty()) {
            if (row >= lastRow)
                break;
            grown.push_back(kSeriesBreak);
            continue;
        }
        const std::optional<double> value = NumberFromText(text, decimalSeparator);
        if (!value) {
            broken = QString::fromUtf8(text.data(), text.size());
            break;
        }
        grown.push_back(*value);
    }
    values = std::move(grown);
    return broken;
}

std::optional<ColumnSeries> CM(const TDataTable& table, int column, QChar decimalSeparator, EmptyCells rule)
{
    // Built apart and handed over only when complete, so that a failure
    // leaves the caller's previous series whole.
    ColumnSeries result;
    result.rawSeries.reserve(static_cast<std::size_t>(std::max(table.storedRows(column) - 1, 0)));
    if (const std::optional<QString> broken =
            AppendColumnValues(table, column, decimalSeparator, rule, 1, result.rawSeries))
        throw Failure(QStringLiteral("'%1' is not a valid floating point value").arg(MessageQuote(*broken)));
    if (result.rawSeries.empty())
        return std::nullopt;
    result.seriesLength = static_cast<int>(result.rawSeries.size());
    result.rawMax = PresentMaxa(result.rawSeries, result.rawSeries.size());
    return result;
}
