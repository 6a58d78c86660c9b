/*
 * Serves chart points from two value series in stretches, holding only the asked-for stretch in
 * local buffers.
 */
#include "PortraitLine.h"
#include "tvcalc.h"
#include <algorithm>
#include <utility>

// count_ is declared after both series, so they are in place when asked their counts: 500 wanted
// of 300 and 400 gives 300.
PortraitLine::PortraitLine(SeriesValues xs, double xMax, SeriesValues ys, double yMax, std::size_t count,
                           std::optional<Units> units)
    : xs_(std::move(xs)),
      xMax_(xMax),
      ys_(std::move(ys)),
      yMax_(yMax),
      count_(std::min({count, xs_.count(), ys_.count()})),
      units_(units)
{
}

void PortraitLine::points(std::size_t first, std::size_t count, PlotPoint* out) const
{
    TArray xs(count);
    TArray ys(count);
    xs_.values(first, count, xs.data());
    ys_.values(first, count, ys.data());
    for (std::size_t k = 0; k < count; ++k)
        out[k] = units_ ? PlotPoint{xs[k] * units_->x, ys[k] * units_->y}
                        : PlotPoint{Normir(xs, k, xMax_), Normir(ys, k, yMax_)};
}
