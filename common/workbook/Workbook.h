#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

// What a workbook read could not carry over, for the caller to tell the user.
struct WorkbookReadReport {
    int unreadFormulaCells = 0;  // formula cells whose cached value was lost
};

// Replaces the table by the first worksheet of the workbook (.xlsx, .ods or
// .xls, told by the file's content, not its name): the cells from A1 to the
// last cell with a value, RowCount the used rows plus two. Numbers read in
// the general form with the given separator, dates and times as ISO 8601
// texts to the millisecond (CellTexts.h), logical values as "True" / "False", formulas by their
// cached values. Fails with one clear message for a file that is not a
// readable workbook (damaged, truncated, encrypted, empty, too large); the
// table is then left as it was, since it is replaced only when the new one
// has been read whole.
WorkbookReadReport ReadWorkbook(TDataTable& table, const QString& path, QChar decimalSeparator);

// Writes every cell inside the counts into a new workbook (.xlsx) of one
// sheet named "Код 503": texts that pass the number test as number cells
// holding exactly the double the text converts to, others as text. Memory
// stays the same whatever the table's size. The workbook replaces the file
// at `path` only once all of it is on the disk (AtomicFile); otherwise it
// fails with "Cannot create file \"%s\". %s" and the old file stays.
void WriteWorkbook(const TDataTable& table, const QString& path, QChar decimalSeparator);

// The notice for the user about what the read could not carry over (the
// formula cells whose values were lost), or the empty text.
QString WorkbookReadNotice(const WorkbookReadReport& report);

// A workbook as both programs open it: ReadWorkbook, then the names settled
// as delimited text settles them: "Column 1", ... above a first row of
// numbers, or a units row below the names joined to them (TableNames.h).
// Returns the notice for the user (WorkbookReadNotice, then the units row
// joined), or the empty text.
QString ReadWorkbookTable(TDataTable& table, const QString& path, QChar decimalSeparator);
