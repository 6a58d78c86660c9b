#include "BlockSizes.h"
#include <algorithm>

std::size_t BlockSizes::next(std::chrono::nanoseconds left) const
{
    if (points_ == 0)
        return 1;
    const long double most = static_cast<long double>(points_) * kMostGrowth;
    // A block too short for the clock to see is taken as taking 1 ns.
    const long double fits = static_cast<long double>(points_) * static_cast<long double>(left.count())
                             / static_cast<long double>(std::max<std::chrono::nanoseconds::rep>(time_.count(), 1));
    return static_cast<std::size_t>(std::clamp(fits, 1.0L, most));
}

void BlockSizes::took(std::size_t points, std::chrono::nanoseconds time)
{
    points_ = points;
    time_ = time;
}
