#pragma once
#include "DataTable.h"
#include <QChar>
#include <QList>

// What a column holds, as its first value cell (row 1) tells: the choosers
// are filled when a table arrives, and a look at one cell a column keeps
// that quick on a table of millions of rows. A Construct reads the whole
// column and says what is wrong with it.
enum class ColumnKind { Text, Number, DateTime };

// The kind of column `column`: a date-time when row 1 reads as one, a
// number when it reads as one after the extraction's cleaning, text
// otherwise (an empty row 1 included).
ColumnKind ColumnKindOf(const TDataTable& table, int column, QChar decimalSeparator);

// The columns a time axis may come from: the date-time ones first, then
// the numeric ones, each in the table's order.
QList<int> TimeColumnCandidates(const TDataTable& table, QChar decimalSeparator);

// The first column that reads as numbers, where a chooser starts; 0 when
// none does.
int FirstNumericColumn(const TDataTable& table, QChar decimalSeparator);
