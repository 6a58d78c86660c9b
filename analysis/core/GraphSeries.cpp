#include "GraphSeries.h"
#include "SeriesBreaks.h"
#include "SplinePoints.h"
#include "tvcalc.h"
#include <algorithm>
#include <cmath>

namespace {
// Points made at a time when a stretch is asked for.
constexpr std::size_t kStretch = 1 << 14;
}

GraphSeries::GraphSeries(TArray values, double extreme, int sampleCount, bool spline, bool derivative, TimeAxis time)
    : values_(std::move(values)),
      extreme_(extreme),
      sampleCount_(sampleCount),
      spline_(spline),
      derivative_(derivative),
      time_(std::move(time))
{
}

GraphSeries::GraphSeries(std::shared_ptr<const SplinePoints> spline, double extreme, int sampleCount, bool derivative,
                         TimeAxis time)
    : values_(std::move(spline), derivative),
      extreme_(extreme),
      sampleCount_(sampleCount),
      spline_(true),
      derivative_(derivative),
      time_(std::move(time))
{
}

double GraphSeries::sampleAt(int index) const
{
    return spline_ ? double(index + 1) / kSplinePointsPerInterval : double(index);
}

GraphSeries::Point GraphSeries::pointOf(AxesChoice axes, int index, const TArray& values, std::size_t at) const
{
    if (axes == AxesChoice::Normalised) {
        double x;
        if (spline_)
            x = double(index) / count();
        else
            // A column of one value has no time step: its point stands at 0.
            x = sampleCount_ > 1 ? double(index) / (sampleCount_ - 1) : 0.0;
        return {x, Normir(values, at, extreme_)};
    }
    const double u = sampleAt(index);
    const double value = values[at];
    // A smoothing over a time column's values gives its derivative per unit
    // of that time already; one over samples is turned into one per second.
    return {time_.at(u), derivative_ && time_.inSeconds() ? value / time_.stepAt(u) : value};
}

GraphSeries::Point GraphSeries::point(AxesChoice axes, int index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (!values_.spline())
        return pointOf(axes, index, values_.array(), i);
    TArray one(1);
    values_.values(i, 1, one.data());
    return pointOf(axes, index, one, 0);
}

void GraphSeries::points(AxesChoice axes, std::size_t first, std::size_t count, PlotPoint* out) const
{
    if (!values_.spline()) {
        for (std::size_t k = 0; k < count; ++k) {
            const Point p = pointOf(axes, static_cast<int>(first + k), values_.array(), first + k);
            out[k] = {p.x, p.y};
        }
        return;
    }
    TArray values(std::min(count, kStretch));
    for (std::size_t done = 0; done < count; done += values.size()) {
        const std::size_t part = std::min(values.size(), count - done);
        values_.values(first + done, part, values.data());
        for (std::size_t k = 0; k < part; ++k) {
            const Point p = pointOf(axes, static_cast<int>(first + done + k), values, k);
            out[done + k] = {p.x, p.y};
        }
    }
}

void GraphSeries::findUnitExtents() const
{
    if (extentsFound_)
        return;
    extentsFound_ = true;
    if (count() == 0)
        return;
    // Time rises along the series: its ends are the extremes of x. Values
    // are drawn as they stand unless a derivative is turned into one per
    // unit of time; a pass over the points tells their extremes.
    unitX_.include(point(AxesChoice::DataUnits, 0).x);
    unitX_.include(point(AxesChoice::DataUnits, count() - 1).x);
    std::vector<PlotPoint> stretch(std::min<std::size_t>(kStretch, values_.count()));
    for (std::size_t first = 0; first < values_.count(); first += stretch.size()) {
        const std::size_t part = std::min(stretch.size(), values_.count() - first);
        points(AxesChoice::DataUnits, first, part, stretch.data());
        for (std::size_t k = 0; k < part; ++k)
            unitY_.include(stretch[k].y);
    }
}

void GraphSeries::tookValuesFrom(std::size_t first)
{
    sampleCount_ = count();
    const TArray& values = values_.array();
    // Maxa of the whole series is the larger of the old one and the new values'.
    extreme_ = std::max(extreme_, PresentMaxa(values, first, values.size()));
    if (!extentsFound_ || first == values.size())
        return;
    unitX_.include(point(AxesChoice::DataUnits, count() - 1).x);
    for (std::size_t i = first; i < values.size(); ++i)
        unitY_.include(values[i]);
}

const PlotExtent& GraphSeries::unitX() const
{
    findUnitExtents();
    return unitX_;
}

const PlotExtent& GraphSeries::unitY() const
{
    findUnitExtents();
    return unitY_;
}
