#include "ChartLegend.h"
#include "Chart.h"
#include "LegendPlacement.h"
#include "PlotLine.h"
#include "ShownLegendItem.h"
#include <algorithm>

namespace {
// Enough points of a series to tell where it lies, however long it is.
constexpr int kPointsLookedAtPerSeries = 2000;

// Every so many points of a series of `count`, and its last, in pixels;
// pointAt(k) gives point k's key and value.
template <class PointAt>
QPolygonF pixelLine(const QCPAbstractPlottable& series, std::size_t count, PointAt pointAt)
{
    QPolygonF line;
    const std::size_t step = std::max<std::size_t>(1, count / kPointsLookedAtPerSeries);
    const auto add = [&](std::size_t k) {
        const QPointF point = pointAt(k);
        line << series.coordsToPixels(point.x(), point.y());
    };
    for (std::size_t k = 0; k < count; k += step)
        add(k);
    // The last point too, where the line ends.
    if (count > 0 && (count - 1) % step != 0)
        add(count - 1);
    return line;
}

template <class Container>
QPolygonF pixelLine(const QCPAbstractPlottable& series, const Container& data)
{
    return pixelLine(series, static_cast<std::size_t>(data.size()), [&data](std::size_t k) {
        const auto point = data.at(static_cast<int>(k));
        return QPointF(point->mainKey(), point->mainValue());
    });
}

// A line the series stands for (ChartLines): the same points, taken from
// the line itself rather than from what the chart holds of it.
QPolygonF pixelLine(const QCPAbstractPlottable& series, const PlotLine& data)
{
    return pixelLine(series, data.count(), [&data](std::size_t k) {
        PlotPoint point{};
        data.points(k, 1, &point);
        return QPointF(point.x, point.y);
    });
}
}

ChartLegend::ChartLegend(Chart& chart) : QObject(&chart), chart_(chart)
{
    // What the legend lists decides its size, so it is settled before the
    // layout; where it goes is told from the plot area and the axes as laid
    // out, the inset placed again at once.
    connect(&chart, &QCustomPlot::beforeReplot, this, &ChartLegend::follow);
    connect(&chart, &QCustomPlot::afterLayout, this, &ChartLegend::place);
}

void ChartLegend::follow()
{
    for (int k = 0; k < chart_.seriesCount(); ++k) {
        QCPAbstractPlottable* series = chart_.series(k);
        const bool drawn = chart_.pointCount(k) > 0;
        if (drawn != chart_.legend->hasItemWithPlottable(series)) {
            if (drawn)
                chart_.legend->addItem(new ShownLegendItem(chart_.legend, series));
            else
                series->removeFromLegend();
        }
    }
    // An empty legend would be a blank box over the chart.
    chart_.legend->setVisible(chart_.legendShown() && chart_.legend->itemCount() > 0);
}

void ChartLegend::place()
{
    if (!chart_.legend->visible())
        return;
    QList<QPolygonF> lines;
    for (int k = 0; k < chart_.seriesCount(); ++k) {
        if (chart_.pointCount(k) == 0)
            continue;
        if (const PlotLine* line = chart_.seriesLine(k))
            lines << pixelLine(*chart_.series(k), *line);
        else if (auto* graph = chart_.lineSeries(k))
            lines << pixelLine(*graph, *graph->data());
        else if (auto* curve = chart_.curveSeries(k))
            lines << pixelLine(*curve, *curve->data());
    }
    QCPLayoutInset* inset = chart_.axisRect()->insetLayout();
    const int index = inset->elements(false).indexOf(chart_.legend);
    if (index < 0)
        return;
    const QSizeF size = chart_.legend->outerRect().size().isEmpty() ? QSizeF(chart_.legend->minimumOuterSizeHint())
                                                                    : QSizeF(chart_.legend->outerRect().size());
    const Qt::Alignment corner = LeastCoveringCorner(chart_.axisRect()->rect(), size, lines);
    if (corner == inset->insetAlignment(index))
        return;
    inset->setInsetAlignment(index, corner);
    inset->update(QCPLayoutElement::upLayout);
}
