// What the data-unit axes rest on: the axes choice as stored and as asked
// for, the time axis of a graph and the check of a time column, the points
// of a graph in either axes, and the empty cell that cuts a column short.
#include "AxesChoice.h"
#include "ColumnGap.h"
#include "GraphSeries.h"
#include "TimeAxis.h"
#include "tvcalc.h"
#include <QStringList>
#include <gtest/gtest.h>

TEST(AxesChoice, StoredAndAskedForByName)
{
    for (AxesChoice choice : {AxesChoice::Normalised, AxesChoice::DataUnits})
        EXPECT_EQ(AxesFromStoreText(AxesStoreText(choice)), choice);
    EXPECT_EQ(AxesStoreText(AxesChoice::DataUnits), "Data units");
    EXPECT_EQ(AxesFromStoreText(" data UNITS "), AxesChoice::DataUnits);
    EXPECT_EQ(AxesFromStoreText("Normalized"), std::nullopt);
    EXPECT_EQ(AxesFromCommandLine("data"), AxesChoice::DataUnits);
    EXPECT_EQ(AxesFromCommandLine("normalised"), AxesChoice::Normalised);
    EXPECT_EQ(AxesFromCommandLine("Data"), std::nullopt);
}

TEST(TimeAxis, SamplesAreHalfSecondsAndAColumnIsFollowedBetweenItsValues)
{
    const TimeAxis seconds;
    const TimeAxis years(QStringLiteral("year"), {1990, 1991, 1993, 1996});
    const struct {
        const TimeAxis& axis;
        double u;
        double at;
        double step;
    } cases[] = {
        {seconds, 0, 0, 0.5},  {seconds, 7, 3.5, 0.5}, {seconds, 0.02, 0.01, 0.5},
        {years, 0, 1990, 1},   {years, 1, 1991, 1.5},  {years, 1.5, 1992, 2},
        {years, 2, 1993, 2.5}, {years, 3, 1996, 3},    {years, 2.5, 1994.5, 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.axis.at(c.u), c.at) << c.u;
        EXPECT_DOUBLE_EQ(c.axis.stepAt(c.u), c.step) << c.u;
    }
    EXPECT_TRUE(seconds.inSeconds());
    EXPECT_EQ(years.columnName(), "year");
}

TEST(TimeAxis, AColumnMustTimeEverySampleAndRise)
{
    const struct {
        TArray times;
        int length;
        TimeColumnFault::Kind kind;
        int where;
    } cases[] = {
        {{1, 2, 3}, 3, TimeColumnFault::None, 0},
        // Values past the series' end are not looked at.
        {{1, 2, 3, 0}, 3, TimeColumnFault::None, 0},
        {{1, 2}, 3, TimeColumnFault::Shorter, 2},
        {{}, 3, TimeColumnFault::Shorter, 0},
        // The third value (row 4 of the sheet) falls, the second repeats.
        {{1, 2, 1.5}, 3, TimeColumnFault::NotIncreasing, 4},
        {{1, 1, 2}, 3, TimeColumnFault::NotIncreasing, 3},
    };
    for (const auto& c : cases) {
        const TimeColumnFault fault = CheckTimeColumn(c.times, c.length);
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_EQ(fault.where, c.where);
    }
}

TEST(GraphSeries, NormalisedAsTheChartAlwaysDrewAndInUnitsAsTheDataAre)
{
    const GraphSeries raw({2, -4, 8}, 8, 3, false, false, TimeAxis());
    EXPECT_DOUBLE_EQ(raw.point(AxesChoice::Normalised, 1).x, 0.5);
    EXPECT_DOUBLE_EQ(raw.point(AxesChoice::Normalised, 1).y, -0.5);
    EXPECT_DOUBLE_EQ(raw.point(AxesChoice::DataUnits, 1).x, 0.5);
    EXPECT_DOUBLE_EQ(raw.point(AxesChoice::DataUnits, 1).y, -4);
    EXPECT_DOUBLE_EQ(raw.unitY().lower, -4);
    EXPECT_DOUBLE_EQ(raw.unitY().upper, 8);
    EXPECT_DOUBLE_EQ(raw.unitX().upper, 1);

    // A slope of 3 a sample is 6 a second; a slope over a time column's
    // values is per unit of that time already, 1.5 a year on a column of
    // two years a sample.
    const GraphSeries slope({3, 3, 3}, 3, 3, false, true, TimeAxis());
    EXPECT_DOUBLE_EQ(slope.point(AxesChoice::DataUnits, 2).y, 6);
    const GraphSeries yearly({1.5, 1.5, 1.5}, 1.5, 3, false, true,
                             TimeAxis(QStringLiteral("year"), {2000, 2002, 2004}));
    EXPECT_DOUBLE_EQ(yearly.point(AxesChoice::DataUnits, 1).y, 1.5);
    EXPECT_DOUBLE_EQ(yearly.point(AxesChoice::DataUnits, 1).x, 2002);

    // Spline point p stands at (p + 1) / 50 of a sample.
    const GraphSeries spline(TArray(100, 1.0), 1, 3, true, false, TimeAxis());
    EXPECT_DOUBLE_EQ(spline.point(AxesChoice::DataUnits, 49).x, 0.5);
    EXPECT_DOUBLE_EQ(spline.point(AxesChoice::DataUnits, 99).x, 1.0);
    EXPECT_DOUBLE_EQ(spline.point(AxesChoice::Normalised, 50).x, 0.5);
}

TEST(GraphSeries, ARawGraphGrownByItsNewValuesEqualsOneDrawnWhole)
{
    // The new values widen the extents or not, and raise the extreme or
    // not; the extents asked for before the growth or only after it.
    struct Case {
        TArray first;
        TArray added;
        bool extentsAskedBefore;
    };
    const Case cases[] = {
        {{2, -4, 8}, {1, -2}, true},
        {{2, -4, 8}, {-16, 32, 0.5}, true},
        {{2, -4, 8}, {-16, 32, 0.5}, false},
        {{5}, {-7}, true},
    };
    for (const Case& c : cases) {
        GraphSeries grown(c.first, Maxa(c.first, c.first.size()), static_cast<int>(c.first.size()), false, false,
                          TimeAxis());
        if (c.extentsAskedBefore) {
            EXPECT_FALSE(grown.unitY().empty());
        }
        TArray whole = c.first;
        whole.insert(whole.end(), c.added.begin(), c.added.end());
        const GraphSeries expected(whole, Maxa(whole, whole.size()), static_cast<int>(whole.size()), false, false,
                                   TimeAxis());
        EXPECT_EQ(grown.appendRaw([&](TArray& values) { values.insert(values.end(), c.added.begin(), c.added.end()); }),
                  static_cast<int>(c.added.size()));
        EXPECT_EQ(grown.values(), whole);
        EXPECT_EQ(grown.sampleCount(), expected.sampleCount());
        EXPECT_DOUBLE_EQ(grown.extreme(), expected.extreme());
        EXPECT_DOUBLE_EQ(grown.unitX().lower, expected.unitX().lower);
        EXPECT_DOUBLE_EQ(grown.unitX().upper, expected.unitX().upper);
        EXPECT_DOUBLE_EQ(grown.unitY().lower, expected.unitY().lower);
        EXPECT_DOUBLE_EQ(grown.unitY().upper, expected.unitY().upper);
        const int last = grown.count() - 1;
        EXPECT_DOUBLE_EQ(grown.point(AxesChoice::Normalised, last).x, 1.0);
        EXPECT_DOUBLE_EQ(grown.point(AxesChoice::Normalised, last).y, expected.point(AxesChoice::Normalised, last).y);
    }
}

namespace {
TDataTable oneColumn(const QStringList& cells)
{
    TDataTable table(1, static_cast<int>(cells.size()));
    for (int r = 0; r < cells.size(); ++r)
        table.setCell(0, r, cells[r]);
    return table;
}
}

TEST(ColumnGap, AnEmptyCellWithValuesBelowIsAGap)
{
    const struct {
        QStringList cells;
        std::optional<int> row;
        int below;
    } cases[] = {
        {{"CO2", "1", "2", "3"}, std::nullopt, 0},
        {{"CO2", "1", "2", "", ""}, std::nullopt, 0},
        {{"CO2", "1", "", "3", "", "5"}, 3, 2},
        // Spaces alone are an empty cell, as the extraction cleans them.
        {{"CO2", "1", "  ", "3"}, 3, 1},
        {{"CO2", "", "2"}, 2, 1},
    };
    for (const auto& c : cases) {
        const std::optional<ColumnGap> gap = FindColumnGap(oneColumn(c.cells), 0);
        ASSERT_EQ(gap.has_value(), c.row.has_value()) << c.cells.join('|').toStdString();
        if (gap) {
            EXPECT_EQ(gap->row, *c.row);
            EXPECT_EQ(gap->valuesBelow, c.below);
        }
    }
    EXPECT_EQ(FindColumnGap(oneColumn({"CO2", "", "2"}), 4), std::nullopt);
}

TEST(ColumnGap, CountsAreGroupedInThrees)
{
    EXPECT_EQ(GroupedCount(2276, '.'), "2,276");
    EXPECT_EQ(GroupedCount(1234567, ','), "1 234 567");
    EXPECT_EQ(GroupedCount(999, '.'), "999");
}
