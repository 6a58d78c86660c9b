#pragma once
#include "CoreShare.h"
#include "DataTable.h"
#include "TextFile.h"
#include <QByteArrayView>
#include <QString>

// How far a text file was read, in which encoding, and its lines.
struct TextFileRead {
    qint64 bytesRead = 0;
    int lines = 0;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads a plain text file into column 0, one line a row, verbatim: line 0
// serves as the column's name, unless it is a number (a file of values
// alone), when the name "Column 1" is put above it. RowCount becomes the
// number of rows (1 for an empty file), ColCount is left as it is. Fails with
// "Cannot open file \"%s\". %s". The file is read in pieces of pieceSize
// bytes (see ReadTextFileLines), in one pass where it is UTF-8: a file found
// not to be part way is read again as Windows-1251 into the table emptied.
// The lines are placed on the cores (see CoreShare) with the outcome of
// one core.
TextFileRead LoadTextFile(const QString& path, TDataTable& table, qsizetype pieceSize = kTextFilePiece,
                          const CoreShare& cores = ProcessCores());

// The complete lines a text file grew by (`bytes`, in `encoding`), one row
// each below the `lines` placed so far (which it counts on), verbatim as
// LoadTextFile places them; a line without its break waits. Returns the
// bytes taken.
qsizetype AppendTextLines(QByteArrayView bytes, TextEncoding encoding, TDataTable& table, int& lines);
