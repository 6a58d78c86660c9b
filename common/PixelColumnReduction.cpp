/*
 * Thins a curve to the points that shape it in each pixel column. add() gathers a column's first,
 * lowest, highest and last point until an x beyond the column or a NaN y makes closeColumn() write
 * them to kept_. take() closes the column still open and hands the result over, so it comes after
 * the last add().
 */
#include "PixelColumnReduction.h"
#include <algorithm>
#include <array>
#include <cmath>

void PixelColumnReduction::add(double x, double y)
{
    const PlotPoint point{x, y};
    if (!started_) {
        started_ = true;
        columnStart_ = columns_.columnStart(x);
        columnWidth_ = std::fabs(columnStart_ - columns_.abscissaOf(columns_.pixelOf(columnStart_) + 1.0));
    } else if (!(x < columnStart_ + columnWidth_)) {
        // The negated test also closes the column for a NaN x, which compares false with
        // everything.
        closeColumn();
        columnStart_ = columns_.columnStart(x);
        breakRun_ = 0;
    }
    if (std::isnan(y)) {
        // Of a run of breaks in one column its first and its last stay:
        // the break begins and ends in the columns it did.
        if (count_ > 0) {
            closeColumn();
            breakRun_ = 0;
        }
        if (breakRun_ >= 2) {
            // Of three breaks in a row the third overwrites the second.
            kept_.back() = point;
        } else {
            kept_.push_back(point);
            ++breakRun_;
        }
        return;
    }
    breakRun_ = 0;
    if (count_ == 0) {
        first_ = lowest_ = highest_ = {0, point};
    } else if (y < lowest_.point.y) {
        lowest_ = {count_, point};
    } else if (y > highest_.point.y) {
        highest_ = {count_, point};
    }
    last_ = {count_, point};
    ++count_;
}

void PixelColumnReduction::closeColumn()
{
    if (count_ == 0)
        return;
    std::array<Kept, 4> column{first_, lowest_, highest_, last_};
    std::sort(column.begin(), column.end(), [](const Kept& a, const Kept& b) { return a.order < b.order; });
    for (std::size_t k = 0; k < column.size(); ++k) {
        // One point can fill several roles: y values 5, 2, 9 give orders 0, 1, 2, 2, and the
        // repeated 2 is written once.
        if (k == 0 || column[k].order != column[k - 1].order)
            kept_.push_back(column[k].point);
    }
    count_ = 0;
}

std::vector<PlotPoint> PixelColumnReduction::take()
{
    closeColumn();
    std::vector<PlotPoint> kept;
    kept.swap(kept_);
    return kept;
}

std::vector<PlotPoint> ReducedToPixelColumns(const PlotPoint* points, std::size_t n, const PixelColumns& columns)
{
    PixelColumnReduction reduction(columns);
    for (std::size_t i = 0; i < n; ++i)
        reduction.add(points[i]);
    return reduction.take();
}
