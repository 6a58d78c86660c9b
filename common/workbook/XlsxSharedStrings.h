#pragma once
#include <QString>
#include <string_view>
#include <vector>

class ZipArchive;

// 256 Mi characters (512 MiB of text) is far beyond any table of measured
// series and still fits a desktop's memory.
inline constexpr qint64 kMaxSharedCharacters = qint64(1) << 28;

// The shared-string table of a workbook, in order. A table whose texts add
// up to more than maxCharacters fails with the too-large message.
std::vector<QString> ReadSharedStrings(const ZipArchive& archive, std::string_view part,
                                       qint64 maxCharacters = kMaxSharedCharacters);
