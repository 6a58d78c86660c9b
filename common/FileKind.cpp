#include "FileKind.h"
#include <array>
#include <utility>

FileKind FileKindOf(const QString& path)
{
    // The extension starts at the last dot of the file name; a dot in a
    // folder name does not count.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return FileKind::None;
    const QStringView extension = QStringView(path).sliced(dot);

    static const std::array<std::pair<const char16_t*, FileKind>, 8> kinds{{
        {u".xls", FileKind::Workbook},
        {u".xlsx", FileKind::Workbook},
        {u".ods", FileKind::Workbook},
        {u".tsp", FileKind::Project},
        {u".tsdb", FileKind::DataBase},
        {u".txt", FileKind::Text},
        {u".csv", FileKind::Delimited},
        {u".tsv", FileKind::Delimited},
    }};
    for (const auto& [spelling, kind] : kinds)
        if (extension.compare(QStringView(spelling), Qt::CaseInsensitive) == 0)
            return kind;
    return FileKind::None;
}
