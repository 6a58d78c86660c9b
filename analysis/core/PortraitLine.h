#pragma once
#include "PlotLine.h"
#include "SeriesValues.h"
#include <cstddef>
#include <optional>

// A portrait as a chart draws it: point i pairs value i of two series,
// normalised by their extremes into -1 .. 1 (Normir), or in data units,
// each times its unit (x * xUnit, y * yUnit).
class PortraitLine : public PlotLine {
public:
    struct Units {
        double x = 1;
        double y = 1;
    };

    PortraitLine() = default;
    // count: the points to draw, never more than both series hold.
    PortraitLine(SeriesValues xs, double xMax, SeriesValues ys, double yMax, std::size_t count,
                 std::optional<Units> units);

    std::size_t count() const override { return count_; }
    void points(std::size_t first, std::size_t count, PlotPoint* out) const override;

private:
    SeriesValues xs_;
    double xMax_ = 0;
    SeriesValues ys_;
    double yMax_ = 0;
    std::size_t count_ = 0;
    std::optional<Units> units_;
};
