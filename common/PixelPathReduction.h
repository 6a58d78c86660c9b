#pragma once
#include "PixelColumnReduction.h"
#include <cstddef>
#include <vector>

// A long curve drawn in a plane (a portrait, its points in the order
// drawn, going back and forth) at the size it is drawn at: of a run of
// points closer together than a share of a pixel only the first is kept,
// and the last point of the curve. The curve through the points kept stays
// within that share of a pixel of the curve through all of them, however
// many there were. A point that is not a number is a break: it is kept, and
// the points on either side of it are kept too, so the break stays where it
// was.
class PixelPathReduction {
public:
    // How many of the curve's units a pixel spans across and up, and the
    // share of a pixel below which points are one.
    PixelPathReduction(double xPerPixel, double yPerPixel, double closest);

    struct Kept {
        std::size_t index;
        PlotPoint point;
    };

    // Point `index` of the curve, in order.
    void add(std::size_t index, double x, double y);
    // The points kept, with the last one added; the reduction starts again
    // empty.
    std::vector<Kept> take();
    // How many points are kept so far.
    std::size_t size() const noexcept { return kept_.size(); }

private:
    double xPerPixel_;
    double yPerPixel_;
    double closest_;
    std::vector<Kept> kept_;
    bool any_ = false;
    bool lastKept_ = false;
    bool afterBreak_ = true;
    Kept last_{};       // the last point added
    PlotPoint from_{};  // the last point kept, in pixels
};
