/*
 * Exercises a table of texts whose column and row counts are kept apart from the cells it stores.
 * Tests set cells by column and row, then read them back through the text, buffer and UTF-8
 * accessors. The stored extents are compared with the counts to show which of the two a call
 * moves. One test replays random writes into a std::map and uses that map as the expected content.
 */
#include "DataTable.h"
#include "Failure.h"
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

TEST(DataTable, CountsNeverFallBelowOne)
{
    // Both arguments lie below the minimum, and each count is raised to 1 on its own. The setters
    // keep the same floor, as the final setRowCount(0) shows.
    TDataTable table(0, -5);
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.RowCount(), 1);
    table.setColCount(70000);
    table.setRowCount(1000000);
    EXPECT_EQ(table.ColCount(), 70000);
    EXPECT_EQ(table.RowCount(), 1000000);
    table.setRowCount(0);
    EXPECT_EQ(table.RowCount(), 1);
}

TEST(DataTable, CellsAreKeptApartFromTheCounts)
{
    TDataTable table(2, 2);
    EXPECT_EQ(table.Cells(5, 7), QString());  // never set, outside the counts
    table.setCell(5, 7, QStringLiteral("outside"));
    table.setCell(0, 0, QStringLiteral("name"));
    // Shrinking the counts below a stored cell must not drop it: (5, 7) is still readable while
    // the table reports one column and one row.
    table.setColCount(1);
    table.setRowCount(1);
    EXPECT_EQ(table.Cells(5, 7), QStringLiteral("outside"));
    table.setColCount(10);
    table.setRowCount(10);
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("name"));
    EXPECT_EQ(table.Cells(4, 7), QString());
    // The extents follow the highest index set, not the counts of 10: column 5 gives 6 columns and
    // row 7 gives 8 rows. Column 4 lies inside that extent but never got a text, so it stores no
    // rows.
    EXPECT_EQ(table.storedColumns(), 6);
    EXPECT_EQ(table.storedRows(5), 8);
    EXPECT_EQ(table.storedRows(4), 0);
}

TEST(DataTable, ClearRemovesCellsAndResetsCounts)
{
    TDataTable table(5, 5);
    table.setCell(3, 3, QStringLiteral("x"));
    table.Clear();
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cells(3, 3), QString());
    EXPECT_EQ(table.storedColumns(), 0);
}

TEST(DataTable, NegativeIndexFailsWithTheListMessage)
{
    TDataTable table;
    // Each pair has one negative index, and the message must name that one: -1 for the first pair,
    // -3 for the second.
    const std::pair<int, int> places[] = {{-1, 1}, {0, -3}};
    for (const auto& [column, row] : places) {
        try {
            table.Cells(column, row);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(),
                      QStringLiteral("List index out of bounds (%1)").arg(column < 0 ? column : row));
        }
        EXPECT_THROW(table.setCell(column, row, QStringLiteral("x")), Failure);
    }
}

// Texts come back exactly as stored, through every accessor: characters
// beyond ASCII and beyond 16 bits, zero characters, line breaks, spaces.
TEST(DataTable, CellTextsComeBackExactly)
{
    const QString texts[] = {
        QStringLiteral("Время, с"),
        QString::fromUtf8("\xF0\x9D\x9C\x8B = 1"),
        QString(QChar(0)) + QStringLiteral("a\0b"),
        QStringLiteral("two\r\nlines"),
        QStringLiteral("   "),
        QStringLiteral("1,5E-3"),
        QStringLiteral("x"),
        QString(5'000'000, QChar(0x0416)) + QStringLiteral("end"),  // a very long text, 15 MB in UTF-8
    };
    TDataTable table;
    int row = 0;
    for (const QString& text : texts)
        table.setCell(2, row++, text);
    // One buffer serves every read, so text left over from an earlier cell would show up in a
    // later comparison.
    QString buffer;
    row = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.Cells(2, row), text);
        EXPECT_EQ(table.cellText(2, row, buffer), text);
        EXPECT_EQ(table.cellUtf8(2, row), text.toUtf8());
        ++row;
    }
    table.setCellUtf8(0, 3, "\xD0\x92\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F");
    EXPECT_EQ(table.Cells(0, 3), QStringLiteral("Время"));
}

// Cells set in any order, overwritten longer, shorter or empty, above or
// below the last stored row, read back as a plain map of them says.
TEST(DataTable, CellsSetInAnyOrderReadBackAsSet)
{
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced. 4000
    // writes over 3 × 40 places overwrite a cell about 33 times on average.
    std::mt19937 random(14);
    std::map<std::pair<int, int>, QString> model;
    TDataTable table;
    const QString pieces[] = {QString(), QStringLiteral("7"), QStringLiteral("Давление"), QStringLiteral("-12,5"),
                              QString(300, QLatin1Char('z'))};
    for (int step = 0; step < 4000; ++step) {
        const int column = static_cast<int>(random() % 3);
        const int row = static_cast<int>(random() % 40);
        const QString& text = pieces[random() % std::size(pieces)];
        table.setCell(column, row, text);
        model[{column, row}] = text;
    }
    // The ranges go past what was written: column 3 and rows 40 to 44 are never set, so the map
    // has no entry and an empty text is expected.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 45; ++row) {
            const auto found = model.find({column, row});
            EXPECT_EQ(table.Cells(column, row), found == model.end() ? QString() : found->second)
                << column << ", " << row;
        }
}

// An empty text stores nothing where no cell is, and empties a stored cell
// without moving any other; a gap of empty rows costs no text.
TEST(DataTable, EmptyCellsAndGaps)
{
    TDataTable table;
    table.setCell(0, 1'000, QStringLiteral("far"));
    // Column 1 holds nothing yet, so this empty text must not create it, and storedColumns() stays
    // 1.
    table.setCell(1, 5, QString());
    EXPECT_EQ(table.storedColumns(), 1);
    EXPECT_EQ(table.storedRows(0), 1'001);
    table.setCell(0, 2, QStringLiteral("near"));
    table.setCell(0, 2, QString());
    table.setCell(0, 0, QStringLiteral("name"));
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("name"));
    EXPECT_EQ(table.Cells(0, 2), QString());
    // Row 999 is the last row of the gap, right before the stored "far".
    EXPECT_TRUE(table.cellUtf8(0, 999).isEmpty());
    EXPECT_EQ(table.Cells(0, 1'000), QStringLiteral("far"));
    EXPECT_EQ(table.storedRows(0), 1'001);
}

}
