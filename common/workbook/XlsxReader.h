#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

class ZipArchive;

// Whether the package holds an Office Open XML workbook.
bool IsXlsxPackage(const ZipArchive& archive);

// The first worksheet of an Office Open XML workbook as a table;
// unreadFormulas counts the formula cells that carry no cached value.
TDataTable ReadXlsx(const ZipArchive& archive, QChar decimalSeparator, int& unreadFormulas);
