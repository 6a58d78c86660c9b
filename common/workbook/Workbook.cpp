/*
 * Opens a workbook, picks the reader by the file's first bytes and hands the result to the
 * caller's table. ReadWorkbook gives the bare cells and a report of lost formula values;
 * ReadWorkbookTable builds on it, settles the column names and merges the notices into one text.
 * Failures leave as exceptions, before the caller's table is assigned.
 */
#include "Workbook.h"
#include "CompoundFile.h"
#include "MappedFile.h"
#include "OdsReader.h"
#include "ReadFailure.h"
#include "TableNames.h"
#include "WorkbookFailure.h"
#include "XlsReader.h"
#include "XlsxReader.h"
#include "ZipArchive.h"
#include <QFile>

namespace {

// The format is told by the content, never by the name: a data-base or
// text file sent here gets the "not a workbook" message instead of garbage.
TDataTable readByContent(QFile& file, QChar decimalSeparator, WorkbookReadReport& report)
{
    // Eight bytes are enough for both signature tests below; a shorter file gives a shorter span,
    // not an error.
    const QByteArray head = file.read(8);
    const std::span<const unsigned char> magic(reinterpret_cast<const unsigned char*>(head.constData()),
                                               static_cast<std::size_t>(head.size()));
    if (magic.empty())
        throw WorkbookFailure::damaged(QStringLiteral("the file is empty"));
    if (ZipArchive::looksLikeZip(magic)) {
        const ZipArchive archive(file);
        // Both formats are zip packages, so the signature alone cannot tell them apart and the
        // archive's content decides.
        if (IsOdsPackage(archive))
            return ReadOds(archive, decimalSeparator);
        if (IsXlsxPackage(archive))
            return ReadXlsx(archive, decimalSeparator, report.unreadFormulaCells);
        throw WorkbookFailure::notWorkbook();
    }
    if (CompoundFile::looksLikeCompoundFile(magic)) {
        const CompoundFile compound(MappedBytes(file));
        // A password-protected .xlsx is an encrypted package inside a
        // compound file.
        if (compound.hasStream(u"EncryptedPackage"))
            throw WorkbookFailure::encrypted();
        return ReadXls(compound, decimalSeparator, report.unreadFormulaCells);
    }
    throw WorkbookFailure::notWorkbook();
}

}

WorkbookReadReport ReadWorkbook(TDataTable& table, const QString& path, QChar decimalSeparator)
{
    // Filled through the reference the lambda captures, so it is complete once ReadFileNamed
    // returns.
    WorkbookReadReport report;
    // The caller's table changes only once the new one is read whole.
    table = ReadFileNamed(path, [&](QFile& file) { return readByContent(file, decimalSeparator, report); });
    return report;
}

QString WorkbookReadNotice(const WorkbookReadReport& report)
{
    if (report.unreadFormulaCells == 0)
        return {};
    return QStringLiteral(
               "%1 formula cell(s) of the workbook held no value that could be read and were left empty. "
               "Opening the workbook in a spreadsheet application and saving it as .xlsx stores their values.")
        .arg(report.unreadFormulaCells);
}

QString ReadWorkbookTable(TDataTable& table, const QString& path, QChar decimalSeparator)
{
    // The names are settled on a local table, so a failure in any step before the final move
    // leaves the caller's table untouched.
    TDataTable read;
    QString notice = WorkbookReadNotice(ReadWorkbook(read, path, decimalSeparator));
    // A units row is looked for only when no names were made up, since it belongs below a row of
    // real names.
    if (!NameHeaderlessColumns(read, decimalSeparator)) {
        const QString joined = JoinUnitsRow(read, decimalSeparator);
        if (!joined.isEmpty())
            notice = notice.isEmpty() ? joined : notice + QLatin1Char(' ') + joined;
    }
    table = std::move(read);
    return notice;
}
