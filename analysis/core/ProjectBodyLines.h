#pragma once
#include "DataTable.h"
#include <vector>

// Where each column of a project's table, as the body reader placed it,
// starts in the file: each body line lands in one cell, a name line
// opening its column (an empty name stores no cell, yet takes its line).
// Taken before the block "Cells of the table" fills the columns and goes,
// so that a trailing block still names the lines the file holds.
class ProjectBodyLines {
public:
    explicit ProjectBodyLines(const TDataTable& placed);

    // The columns the block's lines took are gone from the table too.
    void removeColumns(int first, int count);
    // The file's line of the cell (column, row) of a stored column.
    int line(int column, int row) const;

private:
    std::vector<int> firstLines_;
};
