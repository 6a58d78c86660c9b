/*
 * Stores, moves and removes the cells of a table held as a vector of packed columns. Setters
 * reject negative indexes, drop an empty text that lies past the column's stored rows, and only
 * then reach the column through columnFor, which lengthens the vector when needed. The column and
 * row counts bound none of these accesses.
 */
#include "DataTable.h"
#include "Failure.h"
#include "Utf8Text.h"
#include <algorithm>
#include <cstring>

void TDataTable::failOutOfBounds(int index)
{
    throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Going through the setters turns a count below 1 into 1; no column is made yet.
TDataTable::TDataTable(int colCount, int rowCount)
{
    setColCount(colCount);
    setRowCount(rowCount);
}

QString TDataTable::Cells(int column, int row) const
{
    const QUtf8StringView text = cellUtf8(column, row);
    return QString::fromUtf8(text.data(), text.size());
}

QStringView TDataTable::cellText(int column, int row, QString& buffer) const
{
    return DecodeUtf8(cellUtf8(column, row), buffer);
}

// The index must not be negative: the cast would turn it into a huge size. Growing the vector can
// move the columns, so a reference returned earlier must not be used after a later call.
DataTableColumn& TDataTable::columnFor(int column)
{
    if (static_cast<std::size_t>(column) >= columns_.size()) [[unlikely]]
        columns_.resize(static_cast<std::size_t>(column) + 1);
    return columns_[column];
}

void TDataTable::setCell(int column, int row, QStringView text)
{
    checkIndexes(column, row);
    // An empty text where no cell is stored stores nothing.
    if (text.isEmpty() && row >= storedRows(column))
        return;
    DataTableColumn& cells = columnFor(column);
    // MaxUtf8Size bounds the room before encoding; endText then gets the end actually reached.
    cells.endText(row, AppendUtf8(cells.startText(row, static_cast<std::size_t>(MaxUtf8Size(text.size()))), text));
}

void TDataTable::setCellUtf8Anywhere(int column, int row, QUtf8StringView text)
{
    checkIndexes(column, row);
    if (text.isEmpty() && row >= storedRows(column))
        return;
    DataTableColumn& cells = columnFor(column);
    if (cells.append(row, text))
        return;
    char* out = cells.startText(row, static_cast<std::size_t>(text.size()));
    std::memcpy(out, text.data(), static_cast<std::size_t>(text.size()));
    cells.endText(row, out + text.size());
}

void TDataTable::appendRows(int column, const TDataTable& piece, int pieceColumn, int from, int at)
{
    // Also covers a pieceColumn the piece lacks, since storedRows gives 0 for it, so the index
    // below stays in range.
    if (piece.storedRows(pieceColumn) <= from)
        return;
    const DataTableColumn& block = piece.columns_[static_cast<std::size_t>(pieceColumn)];
    if (columnFor(column).appendRows(block, from, at))
        return;
    // Cell by cell when the block copy is declined: with from 2 and at 10, row 5 lands in row 13.
    for (int r = from; r < block.rows(); ++r)
        setCellUtf8(column, at + r - from, block.text(r));
}

int TDataTable::storedRows(int column) const noexcept
{
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size())
        return 0;
    return columns_[column].rows();
}

void TDataTable::insertRow(int row)
{
    checkIndexes(0, row);
    for (DataTableColumn& column : columns_)
        column.insertRow(row);
}

void TDataTable::removeRow(int row)
{
    checkIndexes(0, row);
    for (DataTableColumn& column : columns_)
        column.removeRow(row);
}

void TDataTable::removeColumns(int first, int count)
{
    const auto stored = static_cast<std::ptrdiff_t>(columns_.size());
    const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(first, 0, stored);
    // Summed as ptrdiff_t, so a large count cannot overflow int. With 5 stored columns, first 3
    // and count 10 give the range 3 to 5; a negative count gives an empty range.
    const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(std::ptrdiff_t{first} + count, from, stored);
    columns_.erase(columns_.begin() + from, columns_.begin() + to);
}

void TDataTable::Clear()
{
    columns_.clear();
    colCount_ = 1;
    rowCount_ = 1;
}
