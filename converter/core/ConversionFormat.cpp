#include "ConversionFormat.h"

std::optional<TargetFormat> FormatOfBoxText(const QString& text)
{
    if (text == kDataBaseItem)
        return TargetFormat::DataBase;
    if (text == kWorkbookItem)
        return TargetFormat::Workbook;
    return std::nullopt;
}

std::optional<TargetFormat> FormatOfPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".tsdb"), Qt::CaseInsensitive))
        return TargetFormat::DataBase;
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) || path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return TargetFormat::Workbook;
    return std::nullopt;
}

QString OutputPath(const QString& target, TargetFormat format)
{
    if (format == TargetFormat::DataBase)
        return target.endsWith(QLatin1String(".tsdb"), Qt::CaseInsensitive) ? target : target + QLatin1String(".tsdb");
    if (target.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return target;
    if (target.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return target + QLatin1Char('x');
    return target + QLatin1String(".xlsx");
}
