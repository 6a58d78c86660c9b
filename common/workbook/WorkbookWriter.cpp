#include "Workbook.h"
#include "Failure.h"
#include "NumberText.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <xlsxwriter.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;

Failure cannotCreate(const QString& path, const QString& reason)
{
    return Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

// The rows and columns that hold a cell inside the counts: trailing empty
// rows and columns need no room in the sheet.
struct Extent {
    int rows = 0;
    int columns = 0;
};

Extent usedExtent(const TDataTable& table)
{
    Extent extent;
    for (int column = 0; column < table.ColCount(); ++column)
        for (int row = std::min(table.storedRows(column), table.RowCount()); row > 0; --row)
            if (!table.Cells(column, row - 1).isEmpty()) {
                extent.rows = std::max(extent.rows, row);
                extent.columns = column + 1;
                break;
            }
    return extent;
}

// Inside the file "_xHHHH_" stands for the character of that code, so a
// text that spells such an escape itself has its leading "_" written as the
// escape of "_" ("_x005F_"); a reader then gives the text back unchanged.
QByteArray cellTextUtf8(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text.toUtf8();
    static const QRegularExpression spelledEscape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    return QString(text).replace(spelledEscape, QStringLiteral("_x005F_")).toUtf8();
}

// A name beside the target for the file being written, so that the
// finished workbook replaces the target in one rename.
QString temporaryNameBeside(const QString& path)
{
    const QFileInfo target(path);
    for (;;) {
        const QString name = target.dir().filePath(QStringLiteral(".%1.%2.part")
                                                       .arg(target.fileName())
                                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!QFileInfo::exists(name))
            return name;
    }
}

class TemporaryWorkbook {
public:
    explicit TemporaryWorkbook(const QString& name) : name_(name)
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;  // rows go out in order, memory stays flat
        workbook_ = workbook_new_opt(QFile::encodeName(name).constData(), &options);
    }
    ~TemporaryWorkbook()
    {
        if (workbook_) {
            workbook_close(workbook_);
            QFile::remove(name_);
        }
    }
    TemporaryWorkbook(const TemporaryWorkbook&) = delete;
    TemporaryWorkbook& operator=(const TemporaryWorkbook&) = delete;

    lxw_workbook* get() const noexcept { return workbook_; }

    // Writes the file out; the workbook is gone afterwards either way.
    lxw_error close()
    {
        const lxw_error status = workbook_close(workbook_);
        workbook_ = nullptr;
        if (status != LXW_NO_ERROR)
            QFile::remove(name_);
        return status;
    }

private:
    QString name_;
    lxw_workbook* workbook_ = nullptr;
};

}

void WriteWorkbook(const TDataTable& table, const QString& path, QChar decimalSeparator)
{
    const Extent extent = usedExtent(table);
    if (extent.rows > kMaxRows || extent.columns > kMaxColumns)
        throw cannotCreate(path, QStringLiteral("A workbook sheet holds at most %1 rows and %2 columns; the table uses %3 rows and %4 columns.")
                                     .arg(kMaxRows).arg(kMaxColumns).arg(extent.rows).arg(extent.columns));

    // A link is followed, as for the other files the system writes: the
    // workbook replaces the file the link points to, and the link stays.
    const QFileInfo given(path);
    const QString target = given.isSymLink() ? given.symLinkTarget() : path;
    if (!QFileInfo(target).dir().exists())
        throw cannotCreate(path, QStringLiteral("The folder does not exist."));
    const QString temporary = temporaryNameBeside(target);
    TemporaryWorkbook workbook(temporary);
    lxw_worksheet* sheet = workbook.get() ? workbook_add_worksheet(workbook.get(), QStringLiteral("Код 503").toUtf8().constData()) : nullptr;
    if (!sheet)
        throw cannotCreate(path, QStringLiteral("The workbook cannot be started."));

    for (int row = 0; row < extent.rows; ++row) {
        for (int column = 0; column < extent.columns; ++column) {
            const QString& text = table.Cells(column, row);
            if (text.isEmpty())
                continue;
            // What a spreadsheet does with a typed text: a number becomes a
            // number cell, anything else a text cell.
            const std::optional<double> number = NumberFromText(text, decimalSeparator);
            const lxw_error status = number ? worksheet_write_number(sheet, row, static_cast<lxw_col_t>(column), *number, nullptr)
                                            : worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column), cellTextUtf8(text).constData(), nullptr);
            if (status == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                throw cannotCreate(path, QStringLiteral("The cell in column %1, row %2 holds %3 characters; a workbook cell holds at most 32767.")
                                             .arg(column + 1).arg(row + 1).arg(text.size()));
            if (status != LXW_NO_ERROR)
                throw cannotCreate(path, QString::fromUtf8(lxw_strerror(status)));
        }
    }

    const lxw_error status = workbook.close();
    if (status != LXW_NO_ERROR)
        throw cannotCreate(path, QString::fromUtf8(lxw_strerror(status)));
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporary);
        throw cannotCreate(path, QString::fromLocal8Bit(std::strerror(error)));
    }
}
