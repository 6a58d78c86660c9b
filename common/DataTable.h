#pragma once
#include <QString>
#include <vector>

// The table of text cells shared by the analysis program and the converter.
// Row 0 holds the column names, rows 1 downward the values. Cells are kept
// apart from the counts: a cell set outside them is kept and reads back,
// and changing a count neither creates nor removes a cell.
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
    // A negative index fails with "List index out of bounds (%d)".
    const QString& Cells(int column, int row) const
    {
        if (column < 0 || row < 0)
            failOutOfBounds(column < 0 ? column : row);
        if (static_cast<std::size_t>(column) >= columns_.size())
            return empty_;
        const auto& cells = columns_[static_cast<std::size_t>(column)];
        return static_cast<std::size_t>(row) < cells.size() ? cells[static_cast<std::size_t>(row)] : empty_;
    }
    void setCell(int column, int row, const QString& text);
    void setCell(int column, int row, QString&& text);

    // Highest row + 1 that holds a stored cell in the column (0 if none):
    // lets readers of the whole column stop without probing row by row.
    int storedRows(int column) const noexcept;
    // Highest column + 1 that may hold a stored cell (0 if none).
    int storedColumns() const noexcept { return static_cast<int>(columns_.size()); }

    // Removes every cell and sets both counts to 1.
    void Clear();

private:
    [[noreturn]] static void failOutOfBounds(int index);

    static const QString empty_;
    std::vector<std::vector<QString>> columns_;
    int colCount_ = 1;
    int rowCount_ = 1;
};
