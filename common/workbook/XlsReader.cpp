#include "XlsReader.h"
#include "BiffCellResults.h"
#include "CellTexts.h"
#include "CompoundFile.h"
#include "NumberFormat.h"
#include "SheetBuilder.h"
#include "WorkbookFailure.h"
#include <QFile>
#include <freexl.h>

namespace {

class FreeXlHandle {
public:
    explicit FreeXlHandle(const QString& path)
    {
        check(freexl_open(QFile::encodeName(path).constData(), &handle_), path);
    }
    ~FreeXlHandle()
    {
        if (handle_)
            freexl_close(handle_);
    }
    FreeXlHandle(const FreeXlHandle&) = delete;
    FreeXlHandle& operator=(const FreeXlHandle&) = delete;

    const void* get() const noexcept { return handle_; }

    static void check(int status, const QString& path)
    {
        if (status == FREEXL_OK)
            return;
        if (status == FREEXL_INSUFFICIENT_MEMORY)
            throw WorkbookFailure::tooLarge(path, QStringLiteral("there is not enough memory"));
        throw WorkbookFailure::damaged(path, QStringLiteral("its records cannot be read (FreeXL error %1)").arg(status));
    }

private:
    const void* handle_ = nullptr;
};

// FreeXL's index of the sheet the record scan took as the first worksheet,
// found by its name (0 when no name matches).
unsigned short firstWorksheet(const void* handle, const QString& name)
{
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return 0;
    for (unsigned short index = 0; index < count; ++index) {
        const char* sheet = nullptr;
        if (freexl_get_worksheet_name(handle, index, &sheet) == FREEXL_OK && sheet && QString::fromUtf8(sheet) == name)
            return index;
    }
    return 0;
}

QString cellText(const FreeXL_CellValue& cell, QChar decimalSeparator)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return NumberToText(cell.value.int_value, decimalSeparator);
    case FREEXL_CELL_DOUBLE:
        return NumberToText(cell.value.double_value, decimalSeparator);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return CellTexts::isoDate(cell.value.text_value);
    default:
        return {};
    }
}

}

TDataTable ReadXls(const CompoundFile& file, const QString& path, QChar decimalSeparator, int& unreadFormulas)
{
    auto stream = file.stream(u"Workbook");
    if (!stream)
        stream = file.stream(u"Book");
    if (!stream)
        throw WorkbookFailure::notWorkbook(path);
    const BiffCellResults results = ReadBiffCellResults(*stream, decimalSeparator);
    if (results.encrypted)
        throw WorkbookFailure::encrypted(path);
    stream.reset();

    FreeXlHandle workbook(path);
    FreeXlHandle::check(freexl_select_active_worksheet(workbook.get(), firstWorksheet(workbook.get(), results.sheetName)), path);
    unsigned int rows = 0;
    unsigned short columns = 0;
    FreeXlHandle::check(freexl_worksheet_dimensions(workbook.get(), &rows, &columns), path);

    SheetBuilder builder(path);
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            FreeXlHandle::check(freexl_get_cell_value(workbook.get(), row, column, &cell), path);
            builder.put(row, column, cellText(cell, decimalSeparator));
        }
    }
    for (const BiffCellResults::Cell& cell : results.cells)
        builder.put(cell.row, cell.column, QString(cell.text));
    unreadFormulas = results.unreadFormulas;
    return builder.finish();
}
