#pragma once
#include "DataTableColumn.h"
#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <vector>

// The table of text cells shared by the analysis program and the converter.
// Row 0 holds the column names, rows 1 downward the values. Cells are kept
// apart from the counts: a cell set outside them is kept and reads back,
// and changing a count neither creates nor removes a cell. Each column
// keeps its texts packed in UTF-8 (see DataTableColumn), so a table of
// millions of cells takes little more than its texts.
class TDataTable {
public:
    // The most columns and rows a table read from a file may declare: as
    // many columns as a workbook sheet has, and far more rows than any
    // logger file, yet few enough for the grids to show them at once.
    static constexpr int kMaxShownColumns = 16'384;
    static constexpr int kMaxShownRows = 1 << 26;

    TDataTable() = default;
    TDataTable(int colCount, int rowCount);

    int ColCount() const noexcept { return colCount_; }
    int RowCount() const noexcept { return rowCount_; }
    // Counts never fall below 1.
    void setColCount(int count) noexcept { colCount_ = count < 1 ? 1 : count; }
    void setRowCount(int count) noexcept { rowCount_ = count < 1 ? 1 : count; }

    // The text at (column, row); a cell never set reads as the empty text.
    // A negative index fails with "List index out of bounds (%d)" here and
    // in every other accessor of a cell.
    QString Cells(int column, int row) const;
    // The cell's text as kept, in UTF-8: no string is made. Valid until the
    // table changes.
    QUtf8StringView cellUtf8(int column, int row) const
    {
        checkIndexes(column, row);
        return static_cast<std::size_t>(column) < columns_.size() ? columns_[column].text(row) : QUtf8StringView();
    }
    // The cell's text decoded into `buffer`, which keeps its room from cell
    // to cell: readers of many cells allocate nothing per cell. Valid while
    // the table and the buffer are unchanged.
    QStringView cellText(int column, int row, QString& buffer) const;

    void setCell(int column, int row, const QString& text) { setCell(column, row, QStringView(text)); }
    void setCell(int column, int row, QStringView text);
    // The same for a text already in UTF-8 (it must be valid UTF-8): the
    // bytes are kept as they are, with no string made on the way.
    void setCellUtf8(int column, int row, QUtf8StringView text)
    {
        // Readers fill a column row after row: that append goes first.
        if (!text.isEmpty() && column >= 0 && static_cast<std::size_t>(column) < columns_.size()
            && columns_[static_cast<std::size_t>(column)].append(row, text)) [[likely]]
            return;
        setCellUtf8Anywhere(column, row, text);
    }
    // Room in the column for about that many bytes and rows, for a reader
    // that can tell them from the file's size (see DataTableColumn::reserve).
    void reserveColumn(int column, std::size_t bytes, std::size_t rows) { columnFor(column).reserve(bytes, rows); }

    // The rows `from` on of the piece's column `pieceColumn` as rows `at`
    // on of this table's column, for a reader that parsed a piece of a file
    // into a table of its own: the same cells as setting them one by one,
    // in one copy of their texts.
    void appendRows(int column, const TDataTable& piece, int pieceColumn, int from, int at);
    // Empties every column but keeps its room, for a reader that fills a
    // table of its own with a piece of a file after piece (storedColumns
    // still counts the emptied columns; storedRows tells them).
    void emptyKeepingRoom() noexcept
    {
        for (DataTableColumn& column : columns_)
            column.empty();
    }
    // Makes the columns up to `count` as storing a cell in the last would:
    // readers that fill different columns on several cores at once make
    // them first, then touch only their own.
    void makeColumns(int count) { columnFor(count - 1); }

    // Highest row + 1 that holds a stored cell in the column (0 if none):
    // lets readers of the whole column stop without probing row by row.
    int storedRows(int column) const noexcept;
    // Highest column + 1 that may hold a stored cell (0 if none).
    int storedColumns() const noexcept { return static_cast<int>(columns_.size()); }

    // Opens an empty row at `row` in every column, or takes the row out:
    // the cells below move down or up one. The counts stay.
    void insertRow(int row);
    void removeRow(int row);

    // Removes the cells of `count` columns from `first` on: the columns
    // after them move left to take their place. The counts stay.
    void removeColumns(int first, int count);

    // Removes every cell and sets both counts to 1.
    void Clear();

private:
    static void checkIndexes(int column, int row)
    {
        if (column < 0 || row < 0)
            failOutOfBounds(column < 0 ? column : row);
    }
    [[noreturn]] static void failOutOfBounds(int index);
    void setCellUtf8Anywhere(int column, int row, QUtf8StringView text);
    // The column to store a non-empty text in, made when missing.
    DataTableColumn& columnFor(int column);

    std::vector<DataTableColumn> columns_;
    int colCount_ = 1;
    int rowCount_ = 1;
};
