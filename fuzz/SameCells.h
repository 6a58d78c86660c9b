#pragma once
#include "DataTable.h"

// Whether two tables hold the same counts and cells, stored as far.
inline bool sameCells(const TDataTable& a, const TDataTable& b)
{
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount() || a.storedColumns() != b.storedColumns())
        return false;
    for (int c = 0; c < a.storedColumns(); ++c) {
        if (a.storedRows(c) != b.storedRows(c))
            return false;
        for (int r = 0; r < a.storedRows(c); ++r)
            if (a.cellUtf8(c, r) != b.cellUtf8(c, r))
                return false;
    }
    return true;
}
