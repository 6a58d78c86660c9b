#pragma once
#include "DateFormat.h"
#include <QChar>
#include <QString>
#include <string_view>
#include <vector>

class SheetBuilder;
class ZipArchive;

// What the cells of a worksheet refer to outside the sheet part.
struct XlsxSheetContext {
    const std::vector<QString>& sharedStrings;
    const std::vector<NumberFormatKind>& formatKinds;  // by cell format index
    bool date1904 = false;
    QChar decimalSeparator;
};

// Reads the cells of the worksheet part into the builder, in one streaming
// pass: shared, inline and rich-text strings, numbers (as dates or times
// where their format says so), logical values, errors and the cached values of formulas.
// Cells and rows without an "r" reference follow the one before them.
// Returns the number of formula cells that carry no cached value (written by
// a program that does not calculate); they stay empty.
int ReadXlsxSheet(const ZipArchive& archive, std::string_view part, const XlsxSheetContext& context,
                  SheetBuilder& builder);
