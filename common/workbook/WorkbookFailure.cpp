/*
 * Builds the failures the workbook readers throw; the functions only return them. "%1" stays open
 * for the file's name, which the readers need not know, and the detail goes along separately for
 * "%2".
 */
#include "WorkbookFailure.h"

namespace WorkbookFailure {

ReadFailure notWorkbook()
{
    return ReadFailure(QStringLiteral("\"%1\" is not a workbook: it is neither an .xlsx, an .ods nor an .xls file."));
}

ReadFailure damaged(const QString& detail)
{
    // The template supplies the final period, so the detail comes without one.
    return ReadFailure(QStringLiteral("The workbook \"%1\" is damaged or incomplete: %2."), detail);
}

ReadFailure encrypted()
{
    return ReadFailure(QStringLiteral(
        "The workbook \"%1\" is protected by a password. Save it without a password and open it again."));
}

ReadFailure tooLarge(const QString& detail)
{
    return ReadFailure(QStringLiteral("The workbook \"%1\" is too large to read: %2."), detail);
}

ReadFailure empty()
{
    return ReadFailure(QStringLiteral("The first worksheet of the workbook \"%1\" holds no values."));
}

}
