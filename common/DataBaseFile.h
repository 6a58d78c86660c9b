#pragma once
#include "CoreShare.h"
#include "DataTable.h"
#include "TextFile.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

struct TableBodyExtent {
    int columns = 0;
    int rows = 0;
};

// Reads a file of `headerLines` header lines followed by a table body, in
// pieces of pieceSize bytes (see ReadTextFileLines), holding neither the
// file nor its lines whole. The header lines go to headerRead once, as
// texts: when all are read, or at the end of a shorter file (at once for
// none); it may fail, which ends the reading, and may set the counts. Body
// lines are placed as read: a number by IsNumberText under the given
// separator, "." or "," continues the current column, any other line opens
// the next column as its name; the first body line always lands in (0, 0).
// Lines are stored exactly as read; the counts are not changed, so cells may
// land outside them. Returns the columns and rows the body takes. Fails with
// "Cannot open file \"%s\". %s"; the ReadFailure headerRead fails with
// names the file too.
// The body is placed on the cores (see CoreShare), with the outcome of one.
TableBodyExtent ReadHeadedTableFile(const QString& path, int headerLines,
                                    const std::function<void(const QStringList&)>& headerRead, TDataTable& table,
                                    QChar decimalSeparator, qsizetype pieceSize = kTextFilePiece,
                                    const CoreShare& cores = ProcessCores());

// A table's column or row count declared by a file: fails with the
// ReadFailure "Cannot open file \"%s\". It declares ..." when it exceeds
// what a table can show (`limit`, TDataTable::kMaxShownColumns or
// kMaxShownRows; what: "columns" or "rows"); the reader that opened the
// file names it.
void CheckDeclaredCount(int count, int limit, const char* what);

// Line 1 ColCount, line 2 RowCount (decimal integers of 32 bits, spaces
// around allowed), then the body from line 3. Fails with
// "Cannot open file \"%s\". %s", "''%s'' is not a valid integer value" or
// "List index out of bounds (%d)" for a file of fewer than two lines; the
// table keeps what was set before the failure. A body of more columns or
// rows than declared raises the counts to show it (up to kMaxShownColumns
// and kMaxShownRows); the result is then the notice telling the user so,
// otherwise the empty text. The file is read in pieces of pieceSize bytes
// (see ReadTextFileLines).
QString LoadDataBaseFile(const QString& path, TDataTable& table, QChar decimalSeparator,
                         qsizetype pieceSize = kTextFilePiece, const CoreShare& cores = ProcessCores());

// Writes the counts and every non-empty cell inside them, column by column:
// a cell whose text cleaned by ProbelDel and TchkVZpt is a number writes
// the cleaned text, any other cell its text exactly. A value (row 1 or
// below) that is empty after cleaning writes no line, since an empty line
// would open a spurious column on reading; a name of spaces alone writes
// its line as it stands, which opens its column. The file is replaced only
// when complete (see WriteTextFile); fails with
// "Cannot create file \"%s\". %s". Blocks of cells are formatted on the
// cores (see CoreShare) and written in order: the same bytes on any number
// of cores.
void SaveDataBaseFile(const TDataTable& table, const QString& path, QChar decimalSeparator,
                      const CoreShare& cores = ProcessCores());
