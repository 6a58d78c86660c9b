#include "ColumnExtraction.h"
#include "CellCleaner.h"
#include "Failure.h"
#include "MessageText.h"
#include "NumberText.h"
#include "tvcalc.h"
#include <algorithm>

std::optional<ColumnSeries> CM(const TDataTable& table, int column, QChar decimalSeparator)
{
    // Built apart and handed over only when complete, so that a failure
    // leaves the caller's previous series whole.
    ColumnSeries result;
    result.rawSeries.reserve(static_cast<std::size_t>(std::max(table.storedRows(column) - 1, 0)));
    // The scan ignores RowCount: it ends at the first cell that is empty
    // after cleaning (ProbelDel, then TchkVZpt), so cells kept outside the
    // counts are read too. Past the stored cells every cell is empty, so it
    // always ends.
    // Cells are cleaned as the table keeps them, in UTF-8: no string is
    // made for each.
    CellCleaner cleaner(decimalSeparator);
    for (int row = 1;; ++row) {
        const QUtf8StringView text = cleaner.clean(table.cellUtf8(column, row));
        if (text.isEmpty())
            break;
        const std::optional<double> value = NumberFromText(text, decimalSeparator);
        if (!value)
            throw Failure(QStringLiteral("'%1' is not a valid floating point value")
                              .arg(MessageQuote(QString::fromUtf8(text.data(), text.size()))));
        result.rawSeries.push_back(*value);
    }
    if (result.rawSeries.empty())
        return std::nullopt;
    result.seriesLength = static_cast<int>(result.rawSeries.size());
    result.rawMax = Maxa(result.rawSeries, result.rawSeries.size());
    return result;
}
