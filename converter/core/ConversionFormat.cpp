/*
 * Turns a text of the format box or an output path into the format to write, and a target name
 * into the path to write to. OutputPath drops a last extension that FormatOfPath gives to a
 * different format, then appends its own where it is missing, so both must know the same
 * extensions.
 */
#include "ConversionFormat.h"
#include <QFileInfo>

std::optional<TargetFormat> FormatOfBoxText(const QString& text)
{
    if (text == kDataBaseItem)
        return TargetFormat::DataBase;
    if (text == kWorkbookItem)
        return TargetFormat::Workbook;
    if (text == kDelimitedItem)
        return TargetFormat::Delimited;
    return std::nullopt;
}

std::optional<TargetFormat> FormatOfPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".tsdb"), Qt::CaseInsensitive))
        return TargetFormat::DataBase;
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return TargetFormat::Workbook;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return TargetFormat::Delimited;
    return std::nullopt;
}

namespace {

// The target with a last extension of the other format taken off: a name
// chosen for one format and then converted to the other carries only the
// extension of the format written.
QString withoutOtherExtension(const QString& target, TargetFormat format)
{
    const QFileInfo name(target);
    const std::optional<TargetFormat> named = FormatOfPath(name.fileName());
    // A name that is nothing but an extension is kept, or no name would be left: ".csv" written as
    // a data base becomes ".csv.tsdb".
    if (!named || *named == format || name.completeBaseName().isEmpty())
        return target;
    // The 1 is the dot: "out.xlsx" has 8 characters, and 8 - 4 - 1 leaves "out".
    return target.left(target.size() - name.suffix().size() - 1);
}

}

QString OutputPath(const QString& given, TargetFormat format)
{
    QString target = withoutOtherExtension(given, format);
    if (format == TargetFormat::DataBase)
        return target.endsWith(QLatin1String(".tsdb"), Qt::CaseInsensitive) ? target : target + QLatin1String(".tsdb");
    if (format == TargetFormat::Delimited)
        return target.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? target : target + QLatin1String(".csv");
    if (target.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return target;
    if (target.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return target + QLatin1Char('x');
    return target + QLatin1String(".xlsx");
}
