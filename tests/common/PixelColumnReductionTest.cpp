/*
 * Checks the thinning of a drawn line to the points that matter in each pixel column: the first,
 * the lowest, the highest and the last, with NaN values of y as gaps. Small tables of points go
 * through Reduced, which runs the whole reduction in one call, and ExpectPoints compares the
 * result point by point. A dense random line is checked against extremes worked out here by a
 * plain scan. The last test drives the reduction object itself through add and take.
 */
#include "PixelColumnReduction.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// NaN is unequal even to itself, so points holding it cannot be compared with == and go through
// Same.
constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();

// Ten pixels over 0 .. 10: the whole part of x is its column.
const PixelColumns kTenPixels{0, 10, 0, 10};

// An empty list arrives as a count of zero, where data() may be null; the case "nothing" covers
// this.
std::vector<PlotPoint> Reduced(const std::vector<PlotPoint>& points, const PixelColumns& columns = kTenPixels)
{
    return ReducedToPixelColumns(points.data(), points.size(), columns);
}

// Compares exactly, without a tolerance, because the kept points must be points of the input and
// not computed ones.
bool Same(const PlotPoint& a, const PlotPoint& b)
{
    return a.x == b.x && (a.y == b.y || (std::isnan(a.y) && std::isnan(b.y)));
}

void ExpectPoints(const std::vector<PlotPoint>& got, const std::vector<PlotPoint>& expected, const char* what)
{
    // A failed ASSERT leaves this helper only, before the loop can index past the shorter list;
    // the calling test goes on with its next case.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_TRUE(Same(got[k], expected[k])) << what << ": point " << k << " is (" << got[k].x << ", " << got[k].y
                                               << "), expected (" << expected[k].x << ", " << expected[k].y << ")";
}

// In the seven-point case 0.1 is the first, 0.3 the lowest (-2), 0.5 the highest (4) and 0.7 the
// last, so 0.2, 0.4 and 0.6 go. A point with two roles appears once. A break splits its column
// into parts reduced separately, so one column may then keep more than four points.
TEST(PixelColumnReduction, KeepsFirstLowestHighestAndLastOfEachColumnInOrder)
{
    const struct {
        const char* what;
        std::vector<PlotPoint> points;
        std::vector<PlotPoint> kept;
    } cases[] = {
        {"nothing", {}, {}},
        {"one point", {{0.5, 1}}, {{0.5, 1}}},
        {"four points in a column stay",
         {{0.1, 1}, {0.2, 3}, {0.3, 0}, {0.4, 2}},
         {{0.1, 1}, {0.2, 3}, {0.3, 0}, {0.4, 2}}},
        {"the middle of a column goes, the lowest before the highest",
         {{0.1, 1}, {0.2, 0.5}, {0.3, -2}, {0.4, 0}, {0.5, 4}, {0.6, 3}, {0.7, 1.5}},
         {{0.1, 1}, {0.3, -2}, {0.5, 4}, {0.7, 1.5}}},
        {"the highest before the lowest",
         {{0.1, 1}, {0.2, 5}, {0.3, 2}, {0.4, -5}, {0.5, 0}},
         {{0.1, 1}, {0.2, 5}, {0.4, -5}, {0.5, 0}}},
        {"first lowest, last highest", {{0.1, 0}, {0.2, 1}, {0.3, 2}, {0.4, 3}}, {{0.1, 0}, {0.4, 3}}},
        {"a flat column keeps its ends", {{0.1, 2}, {0.2, 2}, {0.3, 2}}, {{0.1, 2}, {0.3, 2}}},
        {"columns apart, with empty columns between",
         {{0.1, 1}, {0.2, 9}, {0.3, 5}, {0.9, 3}, {4.5, 0}, {9.99, 7}, {9.999, 6}},
         {{0.1, 1}, {0.2, 9}, {0.9, 3}, {4.5, 0}, {9.99, 7}, {9.999, 6}}},
        {"points left and right of the span form columns too",
         {{-3.5, 1}, {-3.4, 2}, {-3.3, 0}, {-3.2, 1}, {-3.1, 1}, {12.1, 4}},
         {{-3.5, 1}, {-3.4, 2}, {-3.3, 0}, {-3.1, 1}, {12.1, 4}}},
        {"a break stays between the points around it",
         {{0.1, 1}, {0.2, 5}, {0.3, kBreak}, {0.4, 2}, {0.5, 9}, {0.6, -1}, {0.7, 3}, {0.8, 0}},
         {{0.1, 1}, {0.2, 5}, {0.3, kBreak}, {0.4, 2}, {0.5, 9}, {0.6, -1}, {0.8, 0}}},
        {"a run of breaks keeps its first and last in each column it crosses",
         {{0.1, 1},
          {0.2, kBreak},
          {0.3, kBreak},
          {0.4, kBreak},
          {0.5, kBreak},
          {1.1, kBreak},
          {1.2, kBreak},
          {1.3, kBreak},
          {1.4, 2},
          {1.5, 3}},
         {{0.1, 1}, {0.2, kBreak}, {0.5, kBreak}, {1.1, kBreak}, {1.3, kBreak}, {1.4, 2}, {1.5, 3}}},
        {"breaks one after another and at the ends",
         {{0.1, kBreak}, {1.1, kBreak}, {1.2, 2}, {1.3, kBreak}},
         {{0.1, kBreak}, {1.1, kBreak}, {1.2, 2}, {1.3, kBreak}}},
    };
    for (const auto& c : cases)
        ExpectPoints(Reduced(c.points), c.kept, c.what);
}

TEST(PixelColumnReduction, ColumnsAreTheChartsPixelsFromItsLeftEdge)
{
    // 0 .. 1 over 4 pixels from pixel 10.5: x = 0.2 stands at pixel 11.3,
    // x = 0.15 at 11.1 (the same column), x = 0.13 at 11.02, and x = 0.12
    // at 10.98, the column before, which begins at pixel 10, x = -0.125.
    const PixelColumns columns{0, 1, 10.5, 4};
    // The sum 10.5 + 0.2 * 4 is subject to rounding, hence the tolerant comparison; -0.125 is (10
    // - 10.5) / 4, exact in binary, and is compared exactly.
    EXPECT_DOUBLE_EQ(columns.pixelOf(0.2), 11.3);
    EXPECT_EQ(columns.columnStart(0.12), -0.125);
    // Column 11 runs from 0.13 to 0.2: its first point is also its highest (5), 0.14 is the lowest
    // and 0.2 the last, so 0.15 and 0.16 go.
    ExpectPoints(Reduced({{0.12, 0}, {0.13, 5}, {0.14, 1}, {0.15, 2}, {0.16, 3}, {0.2, 4}}, columns),
                 {{0.12, 0}, {0.13, 5}, {0.14, 1}, {0.2, 4}}, "left edge at 10.5");
}

TEST(PixelColumnReduction, EveryColumnOfADenseLineKeepsItsEndsAndExtremes)
{
    // A noisy line of 100,000 points over 300 pixels: in every column the
    // kept points are points of the line, in order, and their first, last,
    // lowest and highest are the column's own.
    std::mt19937 random(7);
    // The standard leaves the distribution's algorithm to the library, so the values may differ
    // between platforms even with a fixed seed; the checks below therefore compute what they
    // expect.
    std::normal_distribution<double> noise(0, 1);
    // No point stands within a rounding of a column's edge.
    std::vector<PlotPoint> points;
    for (int i = 0; i < 100000; ++i)
        points.push_back({(i + 0.5) * 1e-5, std::sin(i * 1e-4) + noise(random)});
    const PixelColumns columns{0, 1, 3, 300};
    // The cast cuts toward zero, which equals rounding down here because the pixels run from 3 to
    // 303 and are positive.
    const auto columnOf = [&columns](double x) { return static_cast<int>(columns.pixelOf(x)); };
    const std::vector<PlotPoint> kept = Reduced(points, columns);
    EXPECT_LE(kept.size(), 4u * 301);

    std::size_t next = 0;  // where the next kept point is looked for
    // Each turn takes one column's run of points and the run of kept points in the same column.
    // The first point matches its own column, so end moves on at least once and the loop ends.
    for (std::size_t begin = 0; begin < points.size();) {
        std::size_t end = begin;
        double low = points[begin].y, high = points[begin].y;
        while (end < points.size() && columnOf(points[end].x) == columnOf(points[begin].x)) {
            low = std::min(low, points[end].y);
            high = std::max(high, points[end].y);
            ++end;
        }
        std::vector<PlotPoint> column;
        while (next < kept.size() && columnOf(kept[next].x) == columnOf(points[begin].x))
            column.push_back(kept[next++]);
        // Stops before front() and back() would be called on an empty vector.
        ASSERT_FALSE(column.empty());
        EXPECT_TRUE(Same(column.front(), points[begin]));
        EXPECT_TRUE(Same(column.back(), points[end - 1]));
        double keptLow = column.front().y, keptHigh = column.front().y;
        for (std::size_t k = 0; k < column.size(); ++k) {
            keptLow = std::min(keptLow, column[k].y);
            keptHigh = std::max(keptHigh, column[k].y);
            if (k > 0) {
                // The line's x values strictly rise, so a strict comparison catches both a wrong
                // order and a point kept twice.
                EXPECT_LT(column[k - 1].x, column[k].x);
            }
        }
        EXPECT_EQ(keptLow, low);
        EXPECT_EQ(keptHigh, high);
        begin = end;
    }
    // A kept point that is out of place would stop the matching above and leave next short of the
    // end.
    EXPECT_EQ(next, kept.size());
}

TEST(PixelColumnReduction, TakeStartsAgainEmpty)
{
    // The point added after take shares its column with the first two, so anything remembered of
    // them would show in the second result.
    PixelColumnReduction reduction(kTenPixels);
    reduction.add(0.1, 1);
    reduction.add(0.2, 2);
    EXPECT_EQ(reduction.take().size(), 2u);
    EXPECT_TRUE(reduction.take().empty());
    reduction.add(0.3, 3);
    ExpectPoints(reduction.take(), {{0.3, 3}}, "after take");
}

}
