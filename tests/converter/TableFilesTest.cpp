// The readers and the writer behind a conversion: inputs that are no
// regular file, and tables the target cannot hold whole.
#include "DataBaseFile.h"
#include "DataBaseNotice.h"
#include "Failure.h"
#include "PipeWithoutWriter.h"
#include "TableFiles.h"
#include "TextFile.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

class TableFiles : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }

    std::string failureOf(SourceKind kind, const QString& path) const
    {
        try {
            ReadTableFile(kind, path, QLatin1Char('.'));
        } catch (const Failure& failure) {
            return failure.message().toStdString();
        }
        return "no failure";
    }

    QTemporaryDir dir;
};

// A pipe nobody writes to would make the reader wait for ever, a device
// such as /dev/zero read for ever: every kind of input is refused at once.
TEST_F(TableFiles, AnInputThatIsNoRegularFileIsRefused)
{
    const struct {
        SourceKind kind;
        const char* extension;
    } kinds[] = {{SourceKind::Workbook, ".xlsx"}, {SourceKind::DataBase, ".tsdb"}, {SourceKind::Text, ".txt"}};
    for (const auto& kind : kinds) {
        const QString extension = QString::fromLatin1(kind.extension);
        SCOPED_TRACE(kind.extension);
        const PipeWithoutWriter pipe(file(QStringLiteral("pipe") + extension));
        const QString device = file(QStringLiteral("zero") + extension);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
        const QString folder = file(QStringLiteral("folder") + extension);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& input : {pipe.path(), device, folder}) {
            const std::string message = pipe.finishesInTime([&] { return failureOf(kind.kind, input); });
            EXPECT_EQ(message, "Cannot open file \"" + input.toStdString() + "\". It is not a regular file.");
        }
    }
}

// A data-base file of one column more than a table shows keeps that
// column only in the table read: no target gets a part of the cells.
TEST_F(TableFiles, ATableOfCellsBeyondItsCountsIsNotWritten)
{
    QStringList lines{QStringLiteral("1"), QStringLiteral("2")};
    for (int column = 0; column <= TDataTable::kMaxShownColumns; ++column)
        lines << QStringLiteral("name %1").arg(column) << QStringLiteral("1.5");
    WriteTextFile(file(QStringLiteral("wide.tsdb")), lines);
    QString notice;
    const TDataTable table =
        ReadTableFile(SourceKind::DataBase, file(QStringLiteral("wide.tsdb")), QLatin1Char('.'), &notice);
    EXPECT_TRUE(notice.contains(QLatin1String("16385 column(s)"))) << notice.toStdString();

    for (const auto& [format, name] :
         {std::pair{TargetFormat::DataBase, "out.tsdb"}, std::pair{TargetFormat::Workbook, "out.xlsx"}}) {
        const QString out = file(QString::fromLatin1(name));
        std::string message = "no failure";
        try {
            WriteTableFile(format, table, out, QLatin1Char('.'));
        } catch (const Failure& failure) {
            message = failure.message().toStdString();
        }
        EXPECT_EQ(message, "Cannot create file \"" + out.toStdString() + "\". The file read holds cells as far as column 16385 "
                           "and row 2, beyond the 16384 column(s) and 2 row(s) the table shows; they cannot all be written, "
                           "so nothing was written.");
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// A workbook's date and time cells leave as the ISO 8601 texts they read
// as, never as bare serial numbers: a workbook or delimited file read back
// gives the same texts; a data-base file holds them as its lines, and the
// notice says its reader takes such texts for column names.
TEST_F(TableFiles, WorkbookDatesAreWrittenAsIsoTexts)
{
    const QString source = QStringLiteral(TORVELL_SOURCE_DIR "/tests/common/workbook/fixtures/dates1904.xls");
    const TDataTable table = ReadTableFile(SourceKind::Workbook, source, QLatin1Char('.'));
    const QStringList expected{"1904-01-01", "2024-03-15", "1904-01-01 12:00:00", "12:00:00"};
    for (const auto& [format, back, name] : {std::tuple{TargetFormat::Workbook, SourceKind::Workbook, "out.xlsx"},
                                             std::tuple{TargetFormat::Delimited, SourceKind::Delimited, "out.csv"}}) {
        SCOPED_TRACE(name);
        const QString out = file(QString::fromLatin1(name));
        WriteTableFile(format, table, out, QLatin1Char('.'));
        const TDataTable read = ReadTableFile(back, out, QLatin1Char('.'));
        for (int row = 0; row < expected.size(); ++row)
            EXPECT_EQ(read.Cells(0, row).toStdString(), expected[row].toStdString()) << row;
    }
    const QString out = file(QStringLiteral("out.tsdb"));
    WriteTableFile(TargetFormat::DataBase, table, out, QLatin1Char('.'));
    const QStringList lines = ReadTextFile(out);
    for (const QString& text : expected)
        EXPECT_TRUE(lines.contains(text)) << text.toStdString();
    EXPECT_TRUE(DataBaseLossNotice(table, QLatin1Char('.')).contains(QLatin1String("column '1904-01-01'")))
        << DataBaseLossNotice(table, QLatin1Char('.')).toStdString();
}

}
