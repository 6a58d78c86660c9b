#pragma once
#include "PixelColumnReduction.h"
#include <cstddef>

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
