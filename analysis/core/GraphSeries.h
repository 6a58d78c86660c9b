#pragma once
#include "AxesChoice.h"
#include "PlotExtent.h"
#include "PlotLine.h"
#include "SeriesValues.h"
#include "TArray.h"
#include "TimeAxis.h"
#include <memory>

class SplinePoints;

// One graph of the Graph view as its values stand, so that it can be drawn
// in either axes, point by point (animation) or whole: the series drawn
// (raw, smoothed, or a derivative per sample step), its extreme, and where
// its points stand in time.
//
// Normalised, point i lies at x = i / (count - 1) for values and
// i / count for spline points (every graph spans 0..1), y = Normir(value,
// extreme). In data units it lies at the time of its sample position u
// (i for values, (i + 1) / 50 for spline points, 50 to a sample interval)
// and at the value itself; a derivative per sample is turned into one per
// second, while one timed by a time column was taken over its values (the
// smoothings fit over them) and stands as it is. A spline's points are
// made from its pieces when asked for, a stretch at a time.
class GraphSeries {
public:
    static constexpr int kSplinePointsPerInterval = 50;

    // sampleCount is N, the column's values (the spline's points are
    // values.size()).
    GraphSeries(TArray values, double extreme, int sampleCount, bool spline, bool derivative, TimeAxis time);
    // The points of a spline (its values, or its derivatives), 50 to a
    // sample interval.
    GraphSeries(std::shared_ptr<const SplinePoints> spline, double extreme, int sampleCount, bool derivative,
                TimeAxis time);

    int count() const noexcept { return static_cast<int>(values_.count()); }
    // The values of a graph not made from a spline's pieces.
    const TArray& values() const noexcept { return values_.array(); }
    // N, the column's values it was drawn from.
    int sampleCount() const noexcept { return sampleCount_; }
    bool derivative() const noexcept { return derivative_; }
    bool spline() const noexcept { return spline_; }
    const TimeAxis& time() const noexcept { return time_; }

    struct Point {
        double x;
        double y;
    };
    Point point(AxesChoice axes, int index) const;
    // Points first .. first + count - 1, each as point() gives it.
    void points(AxesChoice axes, std::size_t first, std::size_t count, PlotPoint* out) const;
    // The sample position of point `index`.
    double sampleAt(int index) const;

    // The extremes of the points in data units, worked out on first use.
    const PlotExtent& unitX() const;
    const PlotExtent& unitY() const;
    // Normalised, y = Normir(value, extreme).
    double extreme() const noexcept { return extreme_; }

    // A raw graph (values as they stand: no spline points, no derivative)
    // going on with the rows its column gained (a followed file): `extend`
    // appends their values (ExtendColumnSeries). The count,
    // the extreme and the extents go on from the new values alone, so that
    // a long graph grows at the cost of its new rows. Returns how many came.
    template <class Extend>
    int appendRaw(Extend&& extend)
    {
        TArray& values = values_.array();
        const std::size_t before = values.size();
        extend(values);
        tookValuesFrom(before);
        return static_cast<int>(values.size() - before);
    }

private:
    void findUnitExtents() const;
    void tookValuesFrom(std::size_t first);
    // Point `index`, its number values[at].
    Point pointOf(AxesChoice axes, int index, const TArray& values, std::size_t at) const;

    SeriesValues values_;
    double extreme_;
    int sampleCount_;
    bool spline_;
    bool derivative_;
    TimeAxis time_;
    mutable bool extentsFound_ = false;
    mutable PlotExtent unitX_;
    mutable PlotExtent unitY_;
};

// A graph as a chart draws it in one of the axes: its points made when the
// chart asks for them.
class GraphLine : public PlotLine {
public:
    GraphLine(std::shared_ptr<const GraphSeries> series, AxesChoice axes) : series_(std::move(series)), axes_(axes) {}
    std::size_t count() const override { return static_cast<std::size_t>(series_->count()); }
    void points(std::size_t first, std::size_t count, PlotPoint* out) const override
    {
        series_->points(axes_, first, count, out);
    }

private:
    std::shared_ptr<const GraphSeries> series_;
    AxesChoice axes_;
};
