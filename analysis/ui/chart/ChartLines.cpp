#include "ChartLines.h"
#include "PixelPathReduction.h"
#include <algorithm>
#include <qcustomplot.h>

namespace {
// Points closer than this share of a pixel are one on a long curve.
constexpr double kClosestOnCurve = 0.25;

double xAt(const PlotLine& line, std::size_t index)
{
    PlotPoint point{};
    line.points(index, 1, &point);
    return point.x;
}

// The first point whose x is not below `x` (or, with `above`, is above it):
// x rises along a chart's line.
std::size_t firstAt(const PlotLine& line, double x, bool above)
{
    std::size_t low = 0, high = line.count();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const double at = xAt(line, middle);
        if (above ? at <= x : at < x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
}

ChartLines::ChartLines(QCustomPlot& chart) : QObject(&chart), chart_(chart)
{
    connect(&chart, &QCustomPlot::afterLayout, this, qOverload<>(&ChartLines::takePoints));
}

void ChartLines::set(QCPAbstractPlottable* series, std::shared_ptr<const PlotLine> line)
{
    clear(series);
    held_.push_back({series, std::move(line), false, {}});
    if (auto* graph = qobject_cast<QCPGraph*>(series)) {
        graph->data()->clear();
    } else if (auto* curve = qobject_cast<QCPCurve*>(series)) {
        // A curve held whole holds its points at once, at any size.
        Held& held = held_.back();
        held.drawn = held.line->count() <= kWholeCurve;
        if (held.drawn)
            takeCurvePoints(*curve, *held.line, {});
        else
            curve->data()->clear();
    }
}

void ChartLines::clear(const QCPAbstractPlottable* series)
{
    held_.erase(std::remove_if(held_.begin(), held_.end(), [series](const Held& h) { return h.series == series; }),
                held_.end());
}

const PlotLine* ChartLines::lineOf(const QCPAbstractPlottable* series) const
{
    for (const Held& held : held_) {
        if (held.series == series)
            return held.line.get();
    }
    return nullptr;
}

void ChartLines::takePoints()
{
    if (held_.empty())
        return;
    const QCPRange x = chart_.xAxis->range();
    const QCPRange y = chart_.yAxis->range();
    const QRect plotArea = chart_.axisRect()->rect();
    if (plotArea.width() <= 0 || plotArea.height() <= 0)
        return;
    const DrawnAt at{
        {x.lower, x.upper, double(plotArea.left()), plotArea.width()}, y.lower, y.upper, plotArea.height()};
    for (Held& held : held_) {
        if (held.drawn && held.drawnAt == at)
            continue;
        if (auto* graph = qobject_cast<QCPGraph*>(held.series)) {
            takeGraphPoints(*graph, *held.line, at.columns);
        } else if (auto* curve = qobject_cast<QCPCurve*>(held.series)) {
            if (held.line->count() <= kWholeCurve)
                continue;
            takeCurvePoints(*curve, *held.line, at);
        }
        held.drawn = true;
        held.drawnAt = at;
    }
}

void ChartLines::takeGraphPoints(QCPGraph& graph, const PlotLine& line, const PixelColumns& columns)
{
    // The points in the range, and the one either side of it where the
    // line goes on beyond the edge.
    const std::size_t inRange = firstAt(line, columns.lower, false);
    const std::size_t begin = inRange > 0 ? inRange - 1 : 0;
    const std::size_t end = std::min(line.count(), firstAt(line, columns.upper, true) + 1);
    PixelColumnReduction reduction(columns);
    ForEachPoint(line, begin, end, [&reduction](std::size_t, const PlotPoint& point) { reduction.add(point); });
    const std::vector<PlotPoint> kept = reduction.take();
    QVector<QCPGraphData> points(static_cast<qsizetype>(kept.size()));
    for (std::size_t k = 0; k < kept.size(); ++k)
        points[static_cast<qsizetype>(k)] = QCPGraphData(kept[k].x, kept[k].y);
    graph.data()->set(points, true);
}

void ChartLines::takeCurvePoints(QCPCurve& curve, const PlotLine& line, const DrawnAt& at)
{
    QVector<QCPCurveData> points;
    if (line.count() <= kWholeCurve) {
        ForEachPoint(line, 0, line.count(), [&points](std::size_t index, const PlotPoint& point) {
            points.append(QCPCurveData(double(index), point.x, point.y));
        });
        curve.data()->set(points, true);
        return;
    }
    // A curve that goes over the same pixels again and again (a noisy
    // series' portrait is a band of them) keeps no more points than a whole
    // one: past that, its points are taken again twice as far apart.
    for (double closest = kClosestOnCurve;; closest *= 2) {
        PixelPathReduction reduction((at.columns.upper - at.columns.lower) / at.columns.width,
                                     (at.yUpper - at.yLower) / std::max(1, at.height), closest);
        const bool fewEnough =
            ForEachPoint(line, 0, line.count(), [&reduction](std::size_t index, const PlotPoint& point) {
                reduction.add(index, point.x, point.y);
                return reduction.size() <= kWholeCurve;
            });
        if (!fewEnough)
            continue;
        for (const PixelPathReduction::Kept& kept : reduction.take())
            points.append(QCPCurveData(double(kept.index), kept.point.x, kept.point.y));
        curve.data()->set(points, true);
        return;
    }
}
