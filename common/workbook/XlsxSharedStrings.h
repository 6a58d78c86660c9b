#pragma once
#include <QString>
#include <string_view>
#include <vector>

class ZipArchive;

// The shared-string table of a workbook, in order. A table whose texts add
// up to more than the reader holds fails with the too-large message.
std::vector<QString> ReadSharedStrings(const ZipArchive& archive, std::string_view part, const QString& path);
