#include "Workbook.h"
#include "CompoundFile.h"
#include "MappedFile.h"
#include "OdsReader.h"
#include "WorkbookFailure.h"
#include "XlsReader.h"
#include "XlsxReader.h"
#include "ZipArchive.h"

namespace {

// The format is told by the content, never by the name: a data-base or
// text file sent here gets the "not a workbook" message instead of garbage.
TDataTable readByContent(const QString& path, QChar decimalSeparator, WorkbookReadReport& report)
{
    const MappedFile file(path);
    const auto bytes = file.bytes();
    if (bytes.empty())
        throw WorkbookFailure::damaged(path, QStringLiteral("the file is empty"));
    if (ZipArchive::looksLikeZip(bytes)) {
        const ZipArchive archive(bytes, path);
        if (IsOdsPackage(archive))
            return ReadOds(archive, path, decimalSeparator);
        if (IsXlsxPackage(archive, path))
            return ReadXlsx(archive, path, decimalSeparator, report.unreadFormulaCells);
        throw WorkbookFailure::notWorkbook(path);
    }
    if (CompoundFile::looksLikeCompoundFile(bytes)) {
        const CompoundFile compound(bytes, path);
        // A password-protected .xlsx is an encrypted package inside a
        // compound file.
        if (compound.hasStream(u"EncryptedPackage"))
            throw WorkbookFailure::encrypted(path);
        return ReadXls(compound, path, decimalSeparator, report.unreadFormulaCells);
    }
    throw WorkbookFailure::notWorkbook(path);
}

}

WorkbookReadReport ReadWorkbook(TDataTable& table, const QString& path, QChar decimalSeparator)
{
    WorkbookReadReport report;
    // The caller's table changes only once the new one is read whole.
    table = readByContent(path, decimalSeparator, report);
    return report;
}

QString WorkbookReadNotice(const WorkbookReadReport& report)
{
    if (report.unreadFormulaCells == 0)
        return {};
    return QStringLiteral("%1 formula cell(s) of the workbook held no value that could be read and were left empty. "
                          "Opening the workbook in a spreadsheet application and saving it as .xlsx stores their values.")
        .arg(report.unreadFormulaCells);
}
