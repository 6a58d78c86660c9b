/*
 * Matches files with their readers and writers: a path's extension gives the kind, the kind the
 * function that fills the table, and the target format the function that writes it. Before a
 * writer is called, the cells stored are measured against the table's counts.
 */
#include "TableFiles.h"
#include "DataBaseFile.h"
#include "Failure.h"
#include "TextTableFile.h"
#include <algorithm>

namespace {

// A reader keeps the cells beyond what a table can show (the notice says
// so), but the writers write only the cells inside the counts: converting
// such a table would lose them without a word. Says why the table cannot
// be written, or gives the empty text.
QString cellsBeyondTheCounts(const TDataTable& table)
{
    int columns = 0;
    int rows = 0;
    for (int c = 0; c < table.storedColumns(); ++c) {
        // A column without cells does not count by itself, but one before a filled column does:
        // columns storing 5, 0 and 3 rows give 3 columns and 5 rows.
        if (const int stored = table.storedRows(c); stored > 0) {
            columns = c + 1;
            rows = std::max(rows, stored);
        }
    }
    if (columns <= table.ColCount() && rows <= table.RowCount())
        return {};
    return QStringLiteral(
               "The file read holds cells as far as column %1 and row %2, beyond the %3 column(s) and %4 row(s) "
               "the table shows; they cannot all be written, so nothing was written.")
        .arg(columns)
        .arg(rows)
        .arg(table.ColCount())
        .arg(table.RowCount());
}

}

std::optional<SourceKind> SourceKindOfPath(const QString& path)
{
    for (const char* extension : {".xlsx", ".xls", ".ods"})
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return SourceKind::Workbook;
    if (path.endsWith(QLatin1String(".tsdb"), Qt::CaseInsensitive))
        return SourceKind::DataBase;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return SourceKind::Text;
    for (const char* extension : {".csv", ".tsv"})
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return SourceKind::Delimited;
    return std::nullopt;
}

TDataTable ReadTableFile(SourceKind kind, const QString& path, QChar decimalSeparator, QString* notice,
                         const DelimitedTextChoice& choice)
{
    TDataTable table;
    QString said;
    switch (kind) {
    case SourceKind::Workbook: said = ReadWorkbookTable(table, path, decimalSeparator); break;
    case SourceKind::DataBase: said = LoadDataBaseFile(path, table, decimalSeparator); break;
    // This reader's call yields no notice, so said stays empty.
    case SourceKind::Text: LoadTextFile(path, table); break;
    case SourceKind::Delimited: said = LoadDelimitedTextFile(path, table, decimalSeparator, choice).notice; break;
    }
    // Assigned even when empty, so a text the caller's string held before does not pass for this
    // file's notice.
    if (notice)
        *notice = said;
    return table;
}

void WriteTableFile(TargetFormat format, const TDataTable& table, const QString& path, QChar decimalSeparator)
{
    // Thrown before the switch, so no writer has yet touched a file already at that path.
    if (const QString why = cellsBeyondTheCounts(table); !why.isEmpty())
        throw Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(path, why));
    switch (format) {
    case TargetFormat::DataBase: SaveDataBaseFile(table, path, decimalSeparator); break;
    case TargetFormat::Workbook: WriteWorkbook(table, path, decimalSeparator); break;
    case TargetFormat::Delimited: SaveDelimitedTextFile(table, path, decimalSeparator); break;
    }
}
