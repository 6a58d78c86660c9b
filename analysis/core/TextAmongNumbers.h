#pragma once
#include "DataTable.h"
#include <QChar>
#include <QList>
#include <QString>

// A text appended where a column holds numbers (a followed file whose
// writer put a word, an error code or a unit into a column of values):
// the column's series end before it, so the user is told where it stands.
struct TextAmongNumbers {
    int column = 0;
    int row = 0;  // the table's row: its data row, as the readers' notices count
    QString text;
};

// Of each column whose row above `firstNewRow` holds a number, the first
// cell from `firstNewRow` on that is neither empty nor a number, read as
// the column's values are read.
QList<TextAmongNumbers> TextsAmongNumbers(const TDataTable& table, int firstNewRow, QChar decimalSeparator);
