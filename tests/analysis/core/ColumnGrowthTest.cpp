/*
 * Checks ExtendColumnSeries, which appends a column's new values to a series and returns how many
 * it added. Only the series is handed from call to call, so its length tells where reading goes
 * on: after two values, at row 3.
 */
#include "ColumnExtraction.h"
#include "ColumnGrowth.h"
#include <gtest/gtest.h>

namespace {

TEST(ColumnGrowthTest, OnlyTheNewRowsAreReadAndTheSeriesEqualsAWholeExtraction)
{
    TDataTable table(2, 3);
    table.setCell(1, 0, "v");
    table.setCell(1, 1, "1.5");
    table.setCell(1, 2, " 2 ");
    TArray values;
    EXPECT_EQ(ExtendColumnSeries(table, 1, QChar('.'), values), 2);
    // A row read before is not read again: changing it changes nothing.
    table.setCell(1, 1, "9");
    table.setCell(1, 3, "-3e1");
    table.setCell(1, 4, "4");
    EXPECT_EQ(ExtendColumnSeries(table, 1, QChar('.'), values), 2);
    EXPECT_EQ(values, TArray({1.5, 2, -30, 4}));
    EXPECT_EQ(ExtendColumnSeries(table, 1, QChar('.'), values), 0);
    // Puts back the value first read, because CM reads every row and would otherwise find the 9.
    table.setCell(1, 1, "1.5");
    EXPECT_EQ(CM(table, 1, QChar('.'))->rawSeries, values);
}

TEST(ColumnGrowthTest, AGapOrATextEndsTheSeriesWhereExtractionEndsOrFails)
{
    struct Case {
        const char* cell;
        const char* what;
    };
    for (const Case& c : {Case{"", "gap"}, Case{"x", "text"}}) {
        TDataTable table(1, 5);
        table.setCell(0, 0, "v");
        table.setCell(0, 1, "1");
        table.setCell(0, 2, c.cell);
        table.setCell(0, 3, "3");
        TArray values;
        EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), values), 1) << c.what;
        // The series stays stopped at row 2 and never takes the 3 below; unlike CM, growth does
        // not throw at the text.
        EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), values), 0) << c.what;
    }
}

}
