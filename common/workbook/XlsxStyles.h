#pragma once
#include <QString>
#include <string_view>
#include <vector>

class ZipArchive;

// For each cell format of the workbook ("xf" of "cellXfs", by index), whether
// it shows numbers as dates or times.
std::vector<bool> ReadDateStyles(const ZipArchive& archive, std::string_view part, const QString& path);
