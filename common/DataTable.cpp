#include "DataTable.h"
#include "Failure.h"

const QString TDataTable::empty_;

void TDataTable::failOutOfBounds(int index)
{
    throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
}

TDataTable::TDataTable(int colCount, int rowCount)
{
    setColCount(colCount);
    setRowCount(rowCount);
}

void TDataTable::setCell(int column, int row, const QString& text)
{
    setCell(column, row, QString(text));
}

void TDataTable::setCell(int column, int row, QString&& text)
{
    if (column < 0 || row < 0)
        failOutOfBounds(column < 0 ? column : row);
    if (static_cast<std::size_t>(column) >= columns_.size()) {
        if (text.isEmpty())
            return;
        columns_.resize(static_cast<std::size_t>(column) + 1);
    }
    auto& cells = columns_[column];
    if (static_cast<std::size_t>(row) >= cells.size()) {
        if (text.isEmpty())
            return;
        cells.resize(static_cast<std::size_t>(row) + 1);
    }
    cells[row] = std::move(text);
}

int TDataTable::storedRows(int column) const noexcept
{
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size())
        return 0;
    return static_cast<int>(columns_[column].size());
}

void TDataTable::Clear()
{
    columns_.clear();
    colCount_ = 1;
    rowCount_ = 1;
}
