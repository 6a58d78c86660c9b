#include "RunExtremes.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A row of values that rise and fall irregularly, long enough for several
// runs and a partial one at its end.
std::vector<double> irregularRow()
{
    std::vector<double> row;
    unsigned state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 1103515245u + 12345u;
        row.push_back(static_cast<double>(state % 2001) - 1000.0);
    }
    return row;
}

RunExtremes extremesOf(const std::vector<double>& row)
{
    RunExtremes extremes;
    for (const double value : row)
        extremes.append(value);
    return extremes;
}

// Stretches within one run, on and across the runs' bounds, and over the
// partial run at the end, against the extremes read value by value.
TEST(RunExtremes, StretchesGiveTheExtremesOfTheirValues)
{
    static_assert(RunExtremes::kRun == 64);
    const std::vector<double> row = irregularRow();
    const RunExtremes extremes = extremesOf(row);
    const auto valueAt = [&row](std::size_t i) { return row[i]; };
    const struct {
        std::size_t from;
        std::size_t to;
    } stretches[] = {
        {3, 10},    {0, 64},  {64, 128}, {60, 70},   {64, 70},   {10, 64}, {127, 128},
        {128, 129}, {5, 260}, {63, 193}, {256, 300}, {200, 300}, {0, 300},
    };
    for (const auto& s : stretches) {
        const auto [lowest, highest] = std::minmax_element(row.begin() + s.from, row.begin() + s.to);
        const RunExtremes::Extremes found = extremes.over(s.from, s.to, valueAt);
        EXPECT_EQ(found.lowest, *lowest) << s.from << " to " << s.to;
        EXPECT_EQ(found.highest, *highest) << s.from << " to " << s.to;
    }
    const auto [lowest, highest] = std::minmax_element(row.begin(), row.end());
    EXPECT_EQ(extremes.all().lowest, *lowest);
    EXPECT_EQ(extremes.all().highest, *highest);
    EXPECT_EQ(extremes.size(), row.size());
}

TEST(RunExtremes, PassesOverValuesThatAreNoNumbers)
{
    std::vector<double> row(130, 1.0);
    row[0] = NAN;
    row[64] = NAN;
    row[70] = -5;
    row[129] = 7;
    const RunExtremes extremes = extremesOf(row);
    const auto valueAt = [&row](std::size_t i) { return row[i]; };
    for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{0, 130}, {0, 10}, {64, 130}}) {
        const RunExtremes::Extremes found = extremes.over(from, to, valueAt);
        EXPECT_FALSE(std::isnan(found.lowest)) << from;
        EXPECT_FALSE(std::isnan(found.highest)) << from;
    }
    EXPECT_EQ(extremes.all().lowest, -5);
    EXPECT_EQ(extremes.all().highest, 7);
}

}
