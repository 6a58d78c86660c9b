/*
 * Tells a file's kind from its extension by one table that both functions walk, so a row added
 * there is recognised and listed at once.
 */
#include "FileKind.h"
#include <array>
#include <utility>

namespace {
// A count above the number of rows would leave null spellings at the end, listed as empty
// extensions.
const std::array<std::pair<const char16_t*, FileKind>, 8> kKinds{{
    {u".xls", FileKind::Workbook},
    {u".xlsx", FileKind::Workbook},
    {u".ods", FileKind::Workbook},
    {u".tsp", FileKind::Project},
    {u".tsdb", FileKind::DataBase},
    {u".txt", FileKind::Text},
    {u".csv", FileKind::Delimited},
    {u".tsv", FileKind::Delimited},
}};
}

FileKind FileKindOf(const QString& path)
{
    // The extension starts at the last dot of the file name; a dot in a
    // folder name does not count.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return FileKind::None;
    // The slice keeps the dot, as the spellings do; "notes." gives "." and matches none.
    const QStringView extension = QStringView(path).sliced(dot);
    for (const auto& [spelling, kind] : kKinds)
        if (extension.compare(QStringView(spelling), Qt::CaseInsensitive) == 0)
            return kind;
    return FileKind::None;
}

QStringList FileKindExtensions()
{
    QStringList extensions;
    for (const auto& kind : kKinds)
        extensions << QString::fromUtf16(kind.first);
    return extensions;
}
