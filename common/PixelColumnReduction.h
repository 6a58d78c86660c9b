#pragma once
#include <cstddef>
#include <vector>

// A long line drawn at the width it is drawn at. Where many points fall in
// one pixel column, a line through them covers that column from its lowest
// to its highest point, entering at the first and leaving at the last: of
// every column only those four points change what is drawn, so a chart
// given them draws the line as it would draw all of its points.

// Which pixel column an abscissa falls in: the span lower .. upper drawn
// over `width` pixels from pixel `left`, as a chart places it (the column
// is the whole part of the pixel position, so that the grouping is the
// chart's own).
struct PixelColumns {
    double lower = 0;
    double upper = 1;
    double left = 0;
    int width = 1;

    double pixelOf(double x) const { return (x - lower) / (upper - lower) * width + left; }
    long long columnOf(double x) const { return static_cast<long long>(pixelOf(x)); }
};

struct PlotPoint {
    double x;
    double y;
};

// Points given in rising x are kept, per pixel column, as the first, the
// lowest, the highest and the last of the column, in the order they came
// (fewer where some are the same point). A value that is not a number is a
// break in the line (an empty cell): it is kept, of a run of them in one
// column the first and the last, and the points after it start a column of
// their own even where they stand in the same pixel, so that the break
// begins and ends where it did.
class PixelColumnReduction {
public:
    explicit PixelColumnReduction(const PixelColumns& columns) : columns_(columns) {}

    void add(double x, double y);
    void add(const PlotPoint& point) { add(point.x, point.y); }
    // The points kept so far with the last column closed; the reduction
    // starts again empty.
    std::vector<PlotPoint> take();

private:
    // One column's points so far: the number of each kept point in the
    // order it came, and the point.
    struct Kept {
        std::size_t order;
        PlotPoint point;
    };
    void closeColumn();

    PixelColumns columns_;
    std::vector<PlotPoint> kept_;
    long long column_ = 0;
    std::size_t count_ = 0;  // points in the open column; 0 when none is open
    Kept first_{};
    Kept lowest_{};
    Kept highest_{};
    Kept last_{};
};

// All of points[0 .. n) reduced at once.
std::vector<PlotPoint> ReducedToPixelColumns(const PlotPoint* points, std::size_t n, const PixelColumns& columns);
