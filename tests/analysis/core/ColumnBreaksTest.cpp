// "Empty cells: Leave a break": the column goes on past its empty cells,
// each value at its own row, the gaps standing as breaks; the follower's
// growth keeps the same rule; the notice's summary of where the gaps are.
#include "ColumnExtraction.h"
#include "ColumnGap.h"
#include "ColumnGrowth.h"
#include "FailureMessage.h"
#include "SeriesBreaks.h"
#include "TableOfColumns.h"
#include <gtest/gtest.h>

namespace {

// A series as text, a break as "_", so that cases compare at a glance.
std::string Shown(const TArray& series)
{
    std::string text;
    for (double value : series)
        text += (IsSeriesBreak(value) ? std::string("_") : QString::number(value).toStdString()) + " ";
    return text;
}

TDataTable ColumnOf(std::vector<QString> cells)
{
    cells.insert(cells.begin(), QStringLiteral("v"));
    return TableOfColumns({cells, {QStringLiteral("t"), QStringLiteral("0")}});
}

TEST(ColumnBreaks, TheColumnGoesOnPastItsEmptyCellsAndEndsAtItsLastValue)
{
    const struct {
        const char* what;
        std::vector<QString> cells;
        const char* leavingBreaks;
        const char* endingTheColumn;
        int emptyCells;
        const char* rows;
    } cases[] = {
        {"no gap", {"1", "2", "3"}, "1 2 3 ", "1 2 3 ", 0, ""},
        {"a gap at the start", {"", " ", "3", "4"}, "_ _ 3 4 ", "", 2, "2\u20133"},
        {"a gap in the middle", {"1", "", "3"}, "1 _ 3 ", "1 ", 1, "3"},
        {"empty cells at the end are no gap", {"1", "2", "", " "}, "1 2 ", "1 2 ", 0, ""},
        {"several gaps",
         {"1", "", "", "4", "", "6", "", "8", " ", "10"},
         "1 _ _ 4 _ 6 _ 8 _ 10 ",
         "1 ",
         5,
         "3\u20134, 6, 8, \u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TDataTable table = ColumnOf(c.cells);
        const std::optional<ColumnSeries> broken = CM(table, 0, QChar('.'), EmptyCells::LeaveBreak);
        ASSERT_TRUE(broken.has_value());
        EXPECT_EQ(Shown(broken->rawSeries), c.leavingBreaks);
        EXPECT_EQ(broken->seriesLength, static_cast<int>(broken->rawSeries.size()));
        EXPECT_EQ(broken->rawMax, PresentMaxa(broken->rawSeries, broken->rawSeries.size()));
        // The classic rule is as it always was.
        const std::optional<ColumnSeries> ended = CM(table, 0, QChar('.'));
        EXPECT_EQ(ended ? Shown(ended->rawSeries) : std::string(), c.endingTheColumn);
        const ColumnBreaks breaks = FindColumnBreaks(table, 0);
        EXPECT_EQ(breaks.emptyCells, c.emptyCells);
        EXPECT_EQ(BreakRowsText(breaks), QString::fromUtf8(c.rows));
    }
}

TEST(ColumnBreaks, FailuresAreTheExtractionsUnderEitherRule)
{
    EXPECT_FALSE(CM(ColumnOf({"", " "}), 0, QChar('.'), EmptyCells::LeaveBreak).has_value());
    EXPECT_EQ(FailureMessage([] {
                  CM(ColumnOf({"1", "", "x", "4"}), 0, QChar('.'), EmptyCells::LeaveBreak);
              }),
              "'x' is not a valid floating point value");
    EXPECT_EQ(FailureMessage([] { CM(ColumnOf({"1"}), -1, QChar('.'), EmptyCells::LeaveBreak); }),
              "List index out of bounds (-1)");
}

// A followed file: rows appended below a gap, and a gap that the new rows
// close, come in under the rule, and the series equals a whole extraction.
TEST(ColumnBreaks, GrowthLeavesTheSameBreaksAsAWholeExtraction)
{
    TDataTable table = ColumnOf({"1", "", "3", ""});
    TArray values;
    EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), values, EmptyCells::LeaveBreak), 3);
    EXPECT_EQ(Shown(values), "1 _ 3 ");
    table.setCell(0, 5, QStringLiteral("5"));
    table.setCell(0, 7, QStringLiteral("7"));
    EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), values, EmptyCells::LeaveBreak), 4);
    EXPECT_EQ(Shown(values), "1 _ 3 _ 5 _ 7 ");
    EXPECT_EQ(Shown(CM(table, 0, QChar('.'), EmptyCells::LeaveBreak)->rawSeries), Shown(values));
    // Ending the column, the first gap stops the growth as it always did.
    TArray ended;
    EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), ended), 1);
    EXPECT_EQ(ExtendColumnSeries(table, 0, QChar('.'), ended), 0);
}

TEST(ColumnBreaks, ExtremesPassOverTheBreaks)
{
    const TArray series{kSeriesBreak, -7, 2, kSeriesBreak, 5};
    EXPECT_EQ(PresentMaxa(series, series.size()), 7);
    EXPECT_EQ(PresentMaxm(series, series.size()), 5);
    EXPECT_EQ(PresentMina(series, series.size()), -7);
    EXPECT_EQ(PresentMaxm(TArray{kSeriesBreak}, 1), 0);
    EXPECT_TRUE(HasSeriesBreaks(series, series.size()));
    EXPECT_FALSE(HasSeriesBreaks(series, 0));
}

TEST(ColumnBreaks, StoreTexts)
{
    for (EmptyCells rule : {EmptyCells::EndColumn, EmptyCells::LeaveBreak})
        EXPECT_EQ(EmptyCellsFromStoreText(EmptyCellsStoreText(rule)), rule);
    EXPECT_EQ(EmptyCellsFromStoreText(QStringLiteral(" leave A BREAK ")), EmptyCells::LeaveBreak);
    EXPECT_FALSE(EmptyCellsFromStoreText(QStringLiteral("Bridge")).has_value());
}

}  // namespace
