#include "BlockSizes.h"
#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST(BlockSizes, TheFirstBlockIsOnePoint)
{
    EXPECT_EQ(BlockSizes().next(milliseconds(30)), 1u);
}

// The last block's pace fills the time left, at most kMostGrowth times the
// last block and at least one point.
TEST(BlockSizes, FillTheTimeLeftAtTheLastPace)
{
    static_assert(BlockSizes::kMostGrowth == 4);
    const struct {
        std::size_t points;
        nanoseconds took;
        nanoseconds left;
        std::size_t next;
    } cases[] = {
        {1000, milliseconds(1), milliseconds(3), 3000},
        {1000, milliseconds(1), milliseconds(30), 4000},  // growth bounded
        {1000, milliseconds(20), milliseconds(10), 500},  // a slower pace
        {1000, milliseconds(10), nanoseconds(1), 1},      // hardly any time left
        {10, nanoseconds(0), milliseconds(30), 40},       // too short for the clock
        {1 << 24, milliseconds(30), milliseconds(30), 1 << 24},
    };
    for (const auto& c : cases) {
        BlockSizes sizes;
        sizes.took(c.points, c.took);
        EXPECT_EQ(sizes.next(c.left), c.next) << c.points << " points in " << c.took.count() << " ns";
    }
}

}
