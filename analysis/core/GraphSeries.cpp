#include "GraphSeries.h"
#include "tvcalc.h"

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
    return {time_.at(u), derivative_ ? value / time_.stepAt(u) : value};
}

void GraphSeries::findUnitExtents() const
{
    if (extentsFound_)
        return;
    for (int i = 0; i < count(); ++i) {
        const Point p = point(AxesChoice::DataUnits, i);
        unitX_.include(p.x);
        unitY_.include(p.y);
    }
    extentsFound_ = true;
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
