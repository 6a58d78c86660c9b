#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

class CompoundFile;

// The first worksheet of a legacy workbook (.xls, BIFF5 or BIFF8) as a
// table, read from the records of its workbook stream: shared and inline
// texts, numbers (as dates or times where their format says so), logical
// and error values and the cached results of formulas. unreadFormulas
// counts the formula cells whose text result is missing. A damaged,
// cut or encrypted stream fails with the workbook's message.
TDataTable ReadXls(const CompoundFile& file, QChar decimalSeparator, int& unreadFormulas);
