#include "Workbook.h"
#include "Failure.h"

// Placeholder until the workbook readers and writer land.
WorkbookReadReport ReadWorkbook(TDataTable&, const QString& path, QChar)
{
    throw Failure(QStringLiteral("Cannot open workbook \"%1\". Workbooks are not supported yet.").arg(path));
}

void WriteWorkbook(const TDataTable&, const QString& path, QChar)
{
    throw Failure(QStringLiteral("Cannot create workbook \"%1\". Workbooks are not supported yet.").arg(path));
}
