#pragma once
#include "Failure.h"
#include <QString>

// The messages of a workbook that cannot be read, each naming the file.
namespace WorkbookFailure {
// The file is neither a zip package nor an OLE2 compound file of a workbook.
Failure notWorkbook(const QString& path);
// Damaged, truncated or inconsistent inside; detail says what was found.
Failure damaged(const QString& path, const QString& detail);
// Encrypted with a password.
Failure encrypted(const QString& path);
// Larger than the reader accepts; detail says what is too large.
Failure tooLarge(const QString& path, const QString& detail);
// The first worksheet holds no cell with a value.
Failure empty(const QString& path);
}
