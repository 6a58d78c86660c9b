/*
 * Writes series files into temporary folders and checks them from both sides: the exact bytes on
 * disk, and the cells that come back through the text table reader. A further test covers a path
 * where no file can be created. Each test has its own QTemporaryDir, which removes its files at
 * the end of the scope.
 */
#include "DataTable.h"
#include "Failure.h"
#include "NumberText.h"
#include "SeriesFile.h"
#include "TextTableFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // Opened without QIODevice::Text, so that CR LF reaches the comparison unchanged.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(SeriesFile, NameLineThenOneValueALineEachEndingInCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    WriteSeriesFile(path, QStringLiteral("x^2"), std::vector<long double>{100, 0.5L, -2.5e-7L, 1.5e20L}, u',');
    EXPECT_EQ(contents(path), QByteArray("x^2\r\n100\r\n0,5\r\n-2,5E-7\r\n1,5E20\r\n"));
    // Writes to the same path again: the shorter series must replace the longer one with none of
    // its lines left over.
    WriteSeriesFile(path, QStringLiteral("curve.txt"), QList<int>{60, 3});
    EXPECT_EQ(contents(path), QByteArray("curve.txt\r\n60\r\n3\r\n"));
}

// What the analysis program's text reader makes of a series file: the name,
// then cells that its number test takes as numbers, under either separator.
TEST(SeriesFile, IsReadByTheAnalysisProgramAsNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    const std::vector<long double> values{-10, 0.333333333333333L, 2.4794255386042L, 1e-9L, 1.5e20L};
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        WriteSeriesFile(path, QStringLiteral("2x+sin (x/2)"), values, separator);
        TDataTable table;
        LoadTextFile(path, table);
        // One name row and five values; the loop below relies on this count, hence the fatal
        // assertion.
        ASSERT_EQ(table.RowCount(), 6);
        EXPECT_EQ(table.Cells(0, 0), QStringLiteral("2x+sin (x/2)"));
        for (int row = 1; row < 6; ++row) {
            EXPECT_TRUE(IsNumberText(table.Cells(0, row), separator)) << table.Cells(0, row).toStdString();
            EXPECT_DOUBLE_EQ(*NumberFromText(table.Cells(0, row), separator), static_cast<double>(values[row - 1]));
        }
    }
}

TEST(SeriesFile, AFileThatCannotBeCreatedFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/s.txt"));
    try {
        WriteSeriesFile(path, QStringLiteral("default"), QList<int>{1});
        FAIL();
    } catch (const Failure& failure) {
        // Only the start of the message is compared; what follows the file name is left open.
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)))
            << failure.message().toStdString();
    }
}

}
