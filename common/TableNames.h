#pragma once
#include "DataTable.h"
#include <QChar>
#include <QString>

// The names of a table read from a workbook or a plain text file, settled as
// delimited text settles them, so that every table has a row of names on
// top and a data-base file of it reads back as it.

// A first row of numbers and no text is no header: a row of names "Column
// 1", "Column 2", ... is put above it (one per column the table has).
// Returns whether it was.
bool NameHeaderlessColumns(TDataTable& table, QChar decimalSeparator);

// A units row below the names, as loggers export them (see IsUnitsRow), is
// joined to the names ("Temperature, °C") and taken out. Returns the notice
// for the user, or the empty text when there is none.
QString JoinUnitsRow(TDataTable& table, QChar decimalSeparator);
