#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

class ZipArchive;

// Whether the package is an OpenDocument spreadsheet.
bool IsOdsPackage(const ZipArchive& archive);

// The first table of an OpenDocument spreadsheet as a table.
TDataTable ReadOds(const ZipArchive& archive, QChar decimalSeparator);
