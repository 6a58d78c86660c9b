/*
 * Builds the messages for unreadable workbooks; the functions return the Failure and leave
 * throwing to the caller.
 */
#include "WorkbookFailure.h"

namespace WorkbookFailure {

Failure notWorkbook(const QString& path)
{
    return Failure(QStringLiteral("\"%1\" is not a workbook: it is neither an .xlsx, an .ods nor an .xls file.").arg(path));
}

Failure damaged(const QString& path, const QString& detail)
{
    // The detail ends the sentence, so it comes without a full stop. Passing both texts to one arg
    // call keeps a "%2" in the path from being replaced.
    return Failure(QStringLiteral("The workbook \"%1\" is damaged or incomplete: %2.").arg(path, detail));
}

Failure encrypted(const QString& path)
{
    return Failure(QStringLiteral("The workbook \"%1\" is protected by a password. Save it without a password and open it again.").arg(path));
}

Failure tooLarge(const QString& path, const QString& detail)
{
    return Failure(QStringLiteral("The workbook \"%1\" is too large to read: %2.").arg(path, detail));
}

Failure empty(const QString& path)
{
    return Failure(QStringLiteral("The first worksheet of the workbook \"%1\" holds no values.").arg(path));
}

}
