#include "GraphSeries.h"
#include "SeriesBreaks.h"
#include "tvcalc.h"
#include <cmath>

GraphSeries::GraphSeries(TArray values, double extreme, int sampleCount, bool spline, bool derivative, TimeAxis time)
    : values_(std::move(values)),
      extreme_(extreme),
      sampleCount_(sampleCount),
      spline_(spline),
      derivative_(derivative),
      time_(std::move(time))
{
}

double GraphSeries::sampleAt(int index) const
{
    return spline_ ? double(index + 1) / kSplinePointsPerInterval : double(index);
}

GraphSeries::Point GraphSeries::point(AxesChoice axes, int index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (axes == AxesChoice::Normalised) {
        double x;
        if (spline_)
            x = double(index) / count();
        else
            // A column of one value has no time step: its point stands at 0.
            x = sampleCount_ > 1 ? double(index) / (sampleCount_ - 1) : 0.0;
        return {x, Normir(values_, i, extreme_)};
    }
    const double u = sampleAt(index);
    const double value = values_[i];
    // A smoothing over a time column's values gives its derivative per unit
    // of that time already; one over samples is turned into one per second.
    return {time_.at(u), derivative_ && time_.inSeconds() ? value / time_.stepAt(u) : value};
}

void GraphSeries::findUnitExtents() const
{
    if (extentsFound_)
        return;
    extentsFound_ = true;
    if (values_.empty())
        return;
    // Time rises along the series: its ends are the extremes of x. Values
    // are drawn as they stand unless a derivative is turned into one per
    // unit of time, which only a pass over the points tells.
    unitX_.include(point(AxesChoice::DataUnits, 0).x);
    unitX_.include(point(AxesChoice::DataUnits, count() - 1).x);
    if (!derivative_) {
        for (double value : values_)
            unitY_.include(value);
        return;
    }
    for (int i = 0; i < count(); ++i)
        unitY_.include(point(AxesChoice::DataUnits, i).y);
}

void GraphSeries::tookValuesFrom(std::size_t first)
{
    sampleCount_ = count();
    // Maxa of the whole series is the larger of the old one and the new values'.
    // Breaks (empty cells left as such) have no size.
    for (std::size_t i = first; i < values_.size(); ++i) {
        if (!IsSeriesBreak(values_[i]))
            extreme_ = std::max(extreme_, std::abs(values_[i]));
    }
    if (!extentsFound_ || first == values_.size())
        return;
    unitX_.include(point(AxesChoice::DataUnits, count() - 1).x);
    for (std::size_t i = first; i < values_.size(); ++i)
        unitY_.include(values_[i]);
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
