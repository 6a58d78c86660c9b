#pragma once
#include "DataTable.h"
#include <QString>
#include <algorithm>
#include <vector>

// A table holding the given columns top-down (at least one row), with
// `extraRows` empty rows counted below the longest column.
inline TDataTable TableOfColumns(const std::vector<std::vector<QString>>& columns, int extraRows = 0)
{
    int rows = 1;
    for (const auto& column : columns)
        rows = std::max(rows, static_cast<int>(column.size()));
    TDataTable table(static_cast<int>(columns.size()), rows + extraRows);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            table.setCell(static_cast<int>(c), static_cast<int>(r), columns[c][r]);
    return table;
}
