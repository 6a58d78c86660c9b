#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

// The smallest interval holding every value included so far; empty until
// the first one. Values that are not finite are passed over.
struct PlotExtent {
    double lower = std::numeric_limits<double>::infinity();
    double upper = -std::numeric_limits<double>::infinity();

    bool empty() const noexcept { return lower > upper; }
    void include(double value) noexcept
    {
        if (!std::isfinite(value))
            return;
        lower = std::min(lower, value);
        upper = std::max(upper, value);
    }
    void include(const PlotExtent& other) noexcept
    {
        lower = std::min(lower, other.lower);
        upper = std::max(upper, other.upper);
    }
};
