#pragma once
#include "DataTable.h"
#include <QString>

// The empty cells inside the columns of a table, which a data-base file
// cannot hold: it writes no line for them, so every value below a gap moves
// up a row when the file is read back. One line per such column, for
// example "column 'CO2': 59 empty cells; in a data-base file the values
// below each gap move up"; the empty text when no column has a gap. A cell
// of spaces alone counts as empty, as the writer cleans it; cells below a
// column's last value are its end, not a gap.
QString DataBaseGapNotice(const TDataTable& table);
