/*
 * Checks CM, which turns one column of a text table into numbers together with their count and
 * largest magnitude. It can end in three ways, each with its own tests: a series, an empty
 * optional when the column has no number to start with, or a thrown Failure whose message the user
 * reads. The tables come from columnOf, which puts the cells under test into column 0 and a fixed
 * second column beside them.
 */
#include "ColumnExtraction.h"
#include "Failure.h"
#include "tvcalc.h"
#include <gtest/gtest.h>

namespace {

// Column 0 holds the given cells from row 0 (the name) downward.
TDataTable columnOf(std::initializer_list<const char*> cells, int rowCount = 2)
{
    // The row count is not fitted to the cells: many cases set cells below it and still expect
    // their values in the series.
    TDataTable table(2, rowCount);
    int row = 0;
    for (const char* cell : cells)
        table.setCell(0, row++, QString::fromUtf8(cell));
    // The neighbouring 99 would show up in the series if the wrong column were read.
    table.setCell(1, 0, QStringLiteral("other"));
    table.setCell(1, 1, QStringLiteral("99"));
    return table;
}

struct SeriesCase {
    const char* name;
    TDataTable table;
    // Either decimal mark is read whichever separator is given: 1.5 and 2,5 come out alike under a
    // comma and under a dot.
    char16_t separator;
    TArray series;
};

TEST(CM, ExtractsFromRowOneToTheFirstEmptyCell)
{
    const SeriesCase cases[] = {
        {"plain values", columnOf({"x", "1,5", "-3", "2"}), u',', {1.5, -3, 2}},
        {"a gap ends the series", columnOf({"x", "1", "2", "", "4"}), u',', {1, 2}},
        {"a cell of spaces ends it too", columnOf({"x", "1", "   ", "4"}), u',', {1}},
        {"spaces between digit groups", columnOf({"x", " 1 234,5 ", "-1 000"}), u',', {1234.5, -1000}},
        {"either decimal mark", columnOf({"x", "1.5", "2,5"}), u',', {1.5, 2.5}},
        {"under a dot", columnOf({"x", "1.5", "2,5"}), u'.', {1.5, 2.5}},
        {"exponents", columnOf({"x", "1E3", "2,5e-1"}), u',', {1000, 0.25}},
        {"cells below the row count are read", columnOf({"x", "1", "2", "3", "4"}, 1), u',', {1, 2, 3, 4}},
        {"a number-like name is not read", columnOf({"7", "8"}), u',', {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = CM(c.table, 0, QChar(c.separator));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->rawSeries, c.series);
        EXPECT_EQ(result->seriesLength, static_cast<int>(c.series.size()));
        // A magnitude again: the plain values 1.5, -3 and 2 give 3.
        EXPECT_EQ(result->rawMax, Maxa(c.series, c.series.size()));
    }
}

TEST(CM, SecondColumn)
{
    const auto result = CM(columnOf({"x", "1"}), 1, QLatin1Char(','));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->rawSeries, TArray{99});
}

TEST(CM, NoNumberInColumn)
{
    // An empty or blank row 1 ends the series before it starts, so the 5 below is not reached.
    // Column 7 lies to the right of the table and counts as empty, whereas a negative column is a
    // failure.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"   ", 0}, {"", 7}};
    for (const auto& [row1, column] : cases) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(CM(columnOf({"x", row1, "5"}), column, QLatin1Char(',')).has_value());
    }
}

TEST(CM, FailuresCarryTheSystemsMessages)
{
    // The message quotes the cell as it was prepared for conversion: trimmed, and with its dots
    // turned into the separator, so 1.2.3 appears as 1,2,3. A number too large for a double gets
    // the same message as a text. The overlong cell loses its final z to an ellipsis.
    const struct {
        const char* cell;
        int column;
        const char* message;
    } cases[] = {
        {"abc", 0, "'abc' is not a valid floating point value"},
        {" 1.2.3 ", 0, "'1,2,3' is not a valid floating point value"},
        {"1e400", 0, "'1e400' is not a valid floating point value"},
        {"1", -1, "List index out of bounds (-1)"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890z", 0,
         "'1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
         "\xE2\x80\xA6' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            CM(columnOf({"x", "1", c.cell}), c.column, QLatin1Char(','));
            // Reached only when CM returns normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), QString::fromUtf8(c.message));
        }
    }
}

// Counted in 32 bits: a column longer than 65,535 values comes out whole.
TEST(CM, LongColumnComesOutWhole)
{
    TDataTable table;
    table.setCell(0, 0, QStringLiteral("long"));
    for (int r = 1; r <= 70000; ++r)
        table.setCell(0, r, QString::number(r));
    const auto result = CM(table, 0, QLatin1Char(','));
    ASSERT_TRUE(result.has_value());
    // A 16-bit count would have wrapped to 70000 - 65536 = 4464.
    EXPECT_EQ(result->seriesLength, 70000);
    EXPECT_EQ(result->rawSeries.back(), 70000);
    EXPECT_EQ(result->rawMax, 70000);
}

}
