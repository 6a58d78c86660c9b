#pragma once
#include "DataTable.h"
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

// A cell expected in a table read: column, row, text.
struct ExpectedCell {
    int column;
    int row;
    const char* text;
};

inline void ExpectCells(const TDataTable& table, const std::vector<ExpectedCell>& cells)
{
    for (const ExpectedCell& cell : cells)
        EXPECT_EQ(table.Cells(cell.column, cell.row).toStdString(), cell.text)
            << "cell (" << cell.column << ", " << cell.row << ")";
}

// The tests fix the default locale to Russian, so that nothing they read
// depends on the machine's.
class WorkbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        ASSERT_TRUE(dir.isValid());
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

inline QString FixturePath(const char* name)
{
    return QStringLiteral(TORVELL_WORKBOOK_FIXTURES "/") + QLatin1String(name);
}
