#pragma once
#include "DataTable.h"
#include <QString>

// Reads a plain text file into column 0, one line a row, verbatim;
// RowCount becomes the number of lines, ColCount is left as it is.
void LoadTextFile(const QString& path, TDataTable& table);
