#pragma once
#include "ReadFailure.h"
#include <QString>

// Why a workbook cannot be read; the one that opened the file names it
// (ReadFileNamed).
namespace WorkbookFailure {
// The file is neither a zip package nor an OLE2 compound file of a workbook.
ReadFailure notWorkbook();
// Damaged, truncated or inconsistent inside; detail says what was found.
ReadFailure damaged(const QString& detail);
// Encrypted with a password.
ReadFailure encrypted();
// Larger than the reader accepts; detail says what is too large.
ReadFailure tooLarge(const QString& detail);
// The first worksheet holds no cell with a value.
ReadFailure empty();
}
