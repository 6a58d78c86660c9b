#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

// What a data-base file of the table would not read back as it stands: a
// line "column 'NAME': ...; in a data-base file ..." for each thing in a
// column that moves cells when the file is read back, the empty text when
// the file reads back as the table:
// - empty cells inside the column (a cell of spaces alone is empty, as the
//   writer cleans it; cells below a column's last value are its end): "59
//   empty cells; in a data-base file the values below each gap move up";
// - text cells below the name (not numbers once cleaned as the writer
//   cleans them), each of which opens a column of its own, with the rows;
// - cells holding a line break, which read back as several lines;
// - a name that is a number (the column joins the one before it), an empty
//   name (its values join the column before it), an empty column before
//   others (the columns after it move left).
// Rows count from 1 below the name; the first rows of each kind are named,
// the rest counted. With maxLines (a message box has room for so many), the
// lines beyond it are counted in one more: "... and 12 more lines like
// these".
QString DataBaseLossNotice(const TDataTable& table, QChar decimalSeparator, int maxLines = -1);
