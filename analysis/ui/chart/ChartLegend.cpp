#include "ChartLegend.h"
#include "Chart.h"
#include "LegendPlacement.h"
#include "ShownLegendItem.h"
#include <algorithm>

namespace {
// Enough points of a series to tell where it lies, however long it is.
constexpr int kPointsLookedAtPerSeries = 2000;

template <class Container>
QPolygonF pixelLine(const QCPAbstractPlottable& series, const Container& data)
{
    QPolygonF line;
    const int count = data.size();
    const int step = std::max(1, count / kPointsLookedAtPerSeries);
    for (int k = 0; k < count; k += step) {
        const auto point = data.at(k);
        line << series.coordsToPixels(point->mainKey(), point->mainValue());
    }
    // The last point too, where the line ends.
    if (count > 0 && (count - 1) % step != 0)
        line << series.coordsToPixels(data.at(count - 1)->mainKey(), data.at(count - 1)->mainValue());
    return line;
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
        if (auto* graph = chart_.lineSeries(k))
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
