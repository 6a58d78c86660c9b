#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

// What a workbook read could not carry over, for the caller to tell the user.
struct WorkbookReadReport {
    int unreadFormulaCells = 0;  // formula cells whose cached value was lost
};

// Fills the (already emptied) table from the first worksheet of the workbook:
// the cells from A1 to the last used cell, RowCount the used rows plus two.
// Numbers are written in the general form with the given separator. Fails
// with a clear message for a file that is not a readable workbook.
WorkbookReadReport ReadWorkbook(TDataTable& table, const QString& path, QChar decimalSeparator);

// Writes every cell inside the counts into a new workbook of one sheet named
// "Код 503": texts that pass the number test as numbers, others as text.
void WriteWorkbook(const TDataTable& table, const QString& path, QChar decimalSeparator);

// The notice for the user about what the read could not carry over (the
// formula cells whose values were lost), or the empty text.
QString WorkbookReadNotice(const WorkbookReadReport& report);
