#pragma once
#include "DataTable.h"
#include "TextFile.h"
#include <QString>

// Reads a plain text file into column 0, one line a row, verbatim (no number
// test: line 0 serves as the column's name); RowCount becomes the number of
// lines (1 for an empty file), ColCount is left as it is. Fails with
// "Cannot open file \"%s\". %s". The file is read in pieces of pieceSize
// bytes (see ReadTextFileLines).
void LoadTextFile(const QString& path, TDataTable& table, qsizetype pieceSize = kTextFilePiece);
