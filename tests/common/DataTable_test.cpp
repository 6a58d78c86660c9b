/*
 * Checks the table's basic contract: counts that stay at 1 or more, cells that outlive a change of
 * the counts, clearing, and the failure on a negative index. Each test builds its own table, so
 * their order does not matter.
 */
#include "DataTable.h"
#include "Failure.h"
#include <gtest/gtest.h>

namespace {

TEST(DataTable, CountsNeverFallBelowOne)
{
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
    // Neither reduction may erase the cell at (5, 7), though it now lies well outside the counts.
    table.setColCount(1);
    table.setRowCount(1);
    EXPECT_EQ(table.Cells(5, 7), QStringLiteral("outside"));
    table.setColCount(10);
    table.setRowCount(10);
    EXPECT_EQ(table.Cells(0, 0), QStringLiteral("name"));
    EXPECT_EQ(table.Cells(4, 7), QString());
    EXPECT_EQ(table.storedColumns(), 6);
    EXPECT_EQ(table.storedRows(5), 8);
    // Column 4 was only read, and reading a cell that was never set must not store one.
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
    // Clear() drops the storage as well as the counts, so no column remains.
    EXPECT_EQ(table.storedColumns(), 0);
}

TEST(DataTable, NegativeIndexFailsWithTheListMessage)
{
    TDataTable table;
    const std::pair<int, int> places[] = {{-1, 1}, {0, -3}};
    for (const auto& [column, row] : places) {
        try {
            table.Cells(column, row);
            // Reached only if Cells() returns normally. It records the failure and lets the loop
            // go on to the next pair.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(),
                      QStringLiteral("List index out of bounds (%1)").arg(column < 0 ? column : row));
        }
        EXPECT_THROW(table.setCell(column, row, QStringLiteral("x")), Failure);
    }
}

}
