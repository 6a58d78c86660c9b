#pragma once
#include "DataTable.h"
#include <QString>
#include <cstdint>

// Collects the cells of a first worksheet into a new table: the table runs
// from A1 to the last cell with a value, so leading empty rows and columns
// stay, and it has the used rows plus two. Guards the size of the used area,
// since a few bytes of a package can claim cells far apart.
class SheetBuilder {
public:
    // The largest sheet a workbook holds.
    static constexpr std::int64_t kMaxRows = 1'048'576;
    static constexpr std::int64_t kMaxColumns = 16'384;

    // Places the text at (row, column), both from 0; an empty text is no cell.
    void put(std::int64_t row, std::int64_t column, QString&& text);

    // The finished table; fails when the sheet held no value.
    TDataTable finish();

private:
    void grow(std::int64_t row, std::int64_t column);

    TDataTable table_;
    std::int64_t rows_ = 0;
    std::int64_t columns_ = 0;
};
