/*
 * Thins a curve as its points arrive, measuring distances in pixels but storing the original
 * coordinates. Call add in drawing order, then take, which closes the curve and resets the flags
 * for the next one.
 */
#include "PixelPathReduction.h"
#include <cmath>

PixelPathReduction::PixelPathReduction(double xPerPixel, double yPerPixel, double closest)
    : xPerPixel_(xPerPixel), yPerPixel_(yPerPixel), closest_(closest)
{
}

void PixelPathReduction::add(std::size_t index, double x, double y)
{
    const bool isBreak = std::isnan(x) || std::isnan(y);
    const PlotPoint at{x / xPerPixel_, y / yPerPixel_};
    bool keep = afterBreak_ || isBreak;
    if (!keep) {
        const double dx = at.x - from_.x;
        const double dy = at.y - from_.y;
        // Compared with the last kept point, not the previous one, so small steps add up. A point
        // exactly closest_ away is kept, as is one whose distance is not a number.
        keep = !(dx * dx + dy * dy < closest_ * closest_);
    }
    // The point before a break ends its stretch of the curve.
    if (isBreak && any_ && !lastKept_)
        kept_.push_back(last_);
    last_ = {index, {x, y}};
    if (keep) {
        kept_.push_back(last_);
        from_ = at;
    }
    afterBreak_ = isBreak;
    any_ = true;
    lastKept_ = keep;
}

std::vector<PixelPathReduction::Kept> PixelPathReduction::take()
{
    if (any_ && !lastKept_)
        kept_.push_back(last_);
    std::vector<Kept> kept;
    kept.swap(kept_);
    any_ = false;
    lastKept_ = false;
    // Makes the next curve keep its first point without consulting from_, which still holds the
    // old curve.
    afterBreak_ = true;
    return kept;
}
