#include "TableFiles.h"
#include "DataBaseFile.h"
#include "TextTableFile.h"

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
    case SourceKind::Workbook:
        said = WorkbookReadNotice(ReadWorkbook(table, path, decimalSeparator));
        break;
    case SourceKind::DataBase:
        said = LoadDataBaseFile(path, table, decimalSeparator);
        break;
    case SourceKind::Text:
        LoadTextFile(path, table);
        break;
    case SourceKind::Delimited:
        said = LoadDelimitedTextFile(path, table, decimalSeparator, choice).notice;
        break;
    }
    if (notice)
        *notice = said;
    return table;
}

void WriteTableFile(TargetFormat format, const TDataTable& table, const QString& path, QChar decimalSeparator)
{
    switch (format) {
    case TargetFormat::DataBase:
        SaveDataBaseFile(table, path, decimalSeparator);
        break;
    case TargetFormat::Workbook:
        WriteWorkbook(table, path, decimalSeparator);
        break;
    case TargetFormat::Delimited:
        SaveDelimitedTextFile(table, path, decimalSeparator);
        break;
    }
}
