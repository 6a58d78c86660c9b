#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>
#include <QStringList>

// Places lines[first - 1 ...] (first counts lines from 1) into the table:
// a number continues the current column, any other line opens the next
// column as its name; the first body line always lands in (0, 0). Lines are
// stored exactly as read; the counts are not changed.
void ReadTableBody(const QStringList& lines, int first, TDataTable& table, QChar decimalSeparator);
// The same, taking the lines over instead of sharing them.
void ReadTableBody(QStringList&& lines, int first, TDataTable& table, QChar decimalSeparator);

// Line 1 ColCount, line 2 RowCount, then the body from line 3.
// Fails with "''%s'' is not a valid integer value" or
// "List index out of bounds (%d)" for a file of fewer than two lines.
void LoadDataBaseFile(const QString& path, TDataTable& table, QChar decimalSeparator);

// Writes the counts and every non-empty cell inside them, column by column,
// each cleaned by ProbelDel and TchkVZpt.
void SaveDataBaseFile(const TDataTable& table, const QString& path, QChar decimalSeparator);
