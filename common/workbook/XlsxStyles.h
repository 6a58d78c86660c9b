#pragma once
#include "DateFormat.h"
#include <QString>
#include <string_view>
#include <vector>

class ZipArchive;

// For each cell format of the workbook ("xf" of "cellXfs", by index), whether
// it shows numbers as numbers, dates or times.
std::vector<NumberFormatKind> ReadFormatKinds(const ZipArchive& archive, std::string_view part);
