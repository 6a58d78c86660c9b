#include "ColumnGrowth.h"
#include "CellCleaner.h"
#include "NumberText.h"

int ExtendColumnSeries(const TDataTable& table, int column, QChar decimalSeparator, TArray& values)
{
    const std::size_t before = values.size();
    CellCleaner cleaner(decimalSeparator);
    for (int row = static_cast<int>(before) + 1;; ++row) {
        const QUtf8StringView text = cleaner.clean(table.cellUtf8(column, row));
        if (text.isEmpty())
            break;
        const std::optional<double> value = NumberFromText(text, decimalSeparator);
        if (!value)
            break;
        values.push_back(*value);
    }
    return static_cast<int>(values.size() - before);
}
