#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

class CompoundFile;

// The first worksheet of a legacy workbook (.xls) as a table; unreadFormulas
// counts the formula cells whose cached value could not be read.
TDataTable ReadXls(const CompoundFile& file, const QString& path, QChar decimalSeparator, int& unreadFormulas);
