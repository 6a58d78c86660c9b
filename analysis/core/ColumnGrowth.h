#pragma once
#include "DataTable.h"
#include "EmptyCells.h"
#include "TArray.h"
#include <QChar>

// A column's series going on as its table grows (a followed file): the
// values of the rows below those already extracted (values[i] is row
// i + 1) are appended as CM reads them under the rule, up to the first
// empty cell or, leaving breaks, up to the column's last value. A cell that
// does not convert ends them where CM would fail. Only the new rows are
// read. Returns how many values were added.
int ExtendColumnSeries(const TDataTable& table, int column, QChar decimalSeparator, TArray& values,
                       EmptyCells rule = EmptyCells::EndColumn);
