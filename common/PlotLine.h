#pragma once
#include "PixelColumnReduction.h"
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

// A line of a chart whose points are made when they are asked for, a
// stretch at a time: a spline of millions of points, which a chart holds
// only as it draws it (per pixel column) and a file of points writes a
// stretch at a time. Its points are in the chart's own coordinates, in the
// order drawn.
class PlotLine {
public:
    virtual ~PlotLine() = default;
    virtual std::size_t count() const = 0;
    // Points first .. first + count - 1 into out[0 .. count).
    virtual void points(std::size_t first, std::size_t count, PlotPoint* out) const = 0;
};

// Hands points begin .. end - 1 of the line to each(index, point), a
// stretch at a time, until each returns false (or, returning nothing, to
// the end). Returns whether every point was handed over.
template <class Each>
bool ForEachPoint(const PlotLine& line, std::size_t begin, std::size_t end, Each each)
{
    constexpr std::size_t kStretch = 1 << 14;
    std::vector<PlotPoint> stretch(std::min(kStretch, end > begin ? end - begin : 0));
    for (std::size_t first = begin; first < end; first += stretch.size()) {
        const std::size_t count = std::min(stretch.size(), end - first);
        line.points(first, count, stretch.data());
        for (std::size_t k = 0; k < count; ++k) {
            if constexpr (std::is_same_v<decltype(each(first, stretch[k])), bool>) {
                if (!each(first + k, stretch[k]))
                    return false;
            } else {
                each(first + k, stretch[k]);
            }
        }
    }
    return true;
}
