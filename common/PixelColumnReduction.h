#pragma once
#include <cstddef>
#include <vector>

// A long line drawn at the width it is drawn at. Where many points fall in
// one pixel column, a line through them covers that column from its lowest
// to its highest point, entering at the first and leaving at the last: of
// every column only those four points change what is drawn, so a chart
// given them draws the line as it would draw all of its points.

// Where the pixel columns stand: the span lower .. upper drawn over `width`
// pixels from pixel `left`. A column begins at the abscissa of a whole
// pixel and is one pixel wide, measured from where the line first enters
// the span; the columns are those a chart itself groups a dense line into,
// computed as it does, so that the points kept are of the columns it draws.
struct PixelColumns {
    double lower = 0;
    double upper = 1;
    double left = 0;
    int width = 1;

    double pixelOf(double x) const { return (x - lower) / (upper - lower) * width + left; }
    double abscissaOf(double pixel) const { return (pixel - left) / double(width) * (upper - lower) + lower; }
    // Where the column of x begins: the whole part of its pixel.
    double columnStart(double x) const { return abscissaOf(static_cast<int>(pixelOf(x))); }
    bool operator==(const PixelColumns&) const = default;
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
    // The column the last point fell in: where it begins, and how wide a
    // column is (taken at the first point, as the chart takes it).
    bool started_ = false;
    double columnStart_ = 0;
    double columnWidth_ = 0;
    // The breaks at the end of the points kept, in this column.
    std::size_t breakRun_ = 0;
    std::size_t count_ = 0;  // points of the open column kept so far; 0 when none is open
    Kept first_{};
    Kept lowest_{};
    Kept highest_{};
    Kept last_{};
};

// All of points[0 .. n) reduced at once.
std::vector<PlotPoint> ReducedToPixelColumns(const PlotPoint* points, std::size_t n, const PixelColumns& columns);
