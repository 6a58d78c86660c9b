#include "PixelPathReduction.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();

std::vector<std::size_t> KeptIndexes(const std::vector<PlotPoint>& points, double closest = 0.25)
{
    // One unit a pixel across, two up.
    PixelPathReduction reduction(1, 2, closest);
    for (std::size_t i = 0; i < points.size(); ++i)
        reduction.add(i, points[i].x, points[i].y);
    std::vector<std::size_t> kept;
    for (const PixelPathReduction::Kept& k : reduction.take())
        kept.push_back(k.index);
    return kept;
}

TEST(PixelPathReduction, KeepsPointsAShareOfAPixelApartTheLastAndAroundBreaks)
{
    const struct {
        const char* what;
        std::vector<PlotPoint> points;
        std::vector<std::size_t> kept;
    } cases[] = {
        {"nothing", {}, {}},
        {"one point", {{3, 4}}, {0}},
        {"close points go, the last stays", {{0, 0}, {0.1, 0}, {0.2, 0.2}, {0.24, 0}, {0.3, 0}}, {0, 4}},
        {"far points stay", {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, {0, 1, 2, 3}},
        // Half a unit up is a quarter of a pixel: kept.
        {"pixels are measured in each direction", {{0, 0}, {0, 0.4}, {0, 0.5}}, {0, 2}},
        {"a curve back onto itself", {{0, 0}, {0.5, 0}, {0.1, 0}, {0.2, 0.1}}, {0, 1, 2, 3}},
        {"a break keeps the points around it",
         {{0, 0}, {0.1, 0}, {0.2, 0}, {0.2, kBreak}, {0.21, 0}, {0.22, 0}, {0.23, 0}},
         {0, 2, 3, 4, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptIndexes(c.points), c.kept) << c.what;
}

// Every point left out lies within the share of a pixel of the point kept
// before it, so the curve through the points kept stays that close to the
// curve through all of them.
TEST(PixelPathReduction, WhatIsLeftOutLiesCloseToWhatIsKept)
{
    std::vector<PlotPoint> points;
    for (int i = 0; i < 20000; ++i)
        points.push_back({30 * std::sin(i * 0.0003) + 0.1 * std::sin(i * 1.7), 60 * std::cos(i * 0.0004)});
    const std::vector<std::size_t> kept = KeptIndexes(points);
    ASSERT_GE(kept.size(), 2u);
    EXPECT_LT(kept.size(), points.size() / 2);
    EXPECT_EQ(kept.back(), points.size() - 1);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (k + 1 < kept.size() && kept[k + 1] == i) {
            ++k;
            continue;
        }
        const PlotPoint& from = points[kept[k]];
        EXPECT_LT(std::hypot(points[i].x - from.x, (points[i].y - from.y) / 2), 0.25) << i;
    }
}

}
