#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include <algorithm>

namespace {
// The table behind the grid reserves a slot for every row of every used
// column, so the used area is capped well below what a desktop's memory holds.
constexpr std::int64_t kMaxArea = std::int64_t(1) << 25;
}

void SheetBuilder::grow(std::int64_t row, std::int64_t column)
{
    if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns)
        throw WorkbookFailure::damaged(
            QStringLiteral("a cell lies outside the sheet (row %1, column %2)").arg(row + 1).arg(column + 1));
    const std::int64_t rows = std::max(rows_, row + 1);
    const std::int64_t columns = std::max(columns_, column + 1);
    if (rows * columns > kMaxArea)
        throw WorkbookFailure::tooLarge(
            QStringLiteral("its used area of %1 rows and %2 columns holds more than %3 cells")
                .arg(rows)
                .arg(columns)
                .arg(kMaxArea));
    rows_ = rows;
    columns_ = columns;
}

void SheetBuilder::put(std::int64_t row, std::int64_t column, QString&& text)
{
    if (text.isEmpty())
        return;
    if (row >= rows_ || column >= columns_ || row < 0 || column < 0)
        grow(row, column);
    table_.setCell(static_cast<int>(column), static_cast<int>(row), text);
}

TDataTable SheetBuilder::finish()
{
    if (rows_ == 0)
        throw WorkbookFailure::empty();
    table_.setColCount(static_cast<int>(columns_));
    table_.setRowCount(static_cast<int>(rows_ + 2));
    return std::move(table_);
}
