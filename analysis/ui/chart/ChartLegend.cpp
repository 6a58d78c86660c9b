#include "ChartLegend.h"
#include "Chart.h"
#include "LegendPlacement.h"
#include "ShownLegendItem.h"
#include <algorithm>

namespace {
// Enough points of a series to tell where it lies, however long it is.
constexpr int kPointsLookedAtPerSeries = 2000;

template <class Container>
void addPixels(const QCPAbstractPlottable& series, const Container& data, QList<QPointF>& pixels)
{
    const int count = data.size();
    const int step = std::max(1, count / kPointsLookedAtPerSeries);
    for (int k = 0; k < count; k += step) {
        const auto point = data.at(k);
        pixels << series.coordsToPixels(point->mainKey(), point->mainValue());
    }
}
}

ChartLegend::ChartLegend(Chart& chart) : QObject(&chart), chart_(chart)
{
    connect(&chart, &QCustomPlot::beforeReplot, this, &ChartLegend::follow);
}

void ChartLegend::follow()
{
    QList<QPointF> pixels;
    for (int k = 0; k < chart_.seriesCount(); ++k) {
        QCPAbstractPlottable* series = chart_.series(k);
        const bool drawn = chart_.pointCount(k) > 0;
        if (drawn != chart_.legend->hasItemWithPlottable(series)) {
            if (drawn)
                chart_.legend->addItem(new ShownLegendItem(chart_.legend, series));
            else
                series->removeFromLegend();
        }
        if (!drawn || !chart_.legendShown())
            continue;
        if (auto* graph = chart_.lineSeries(k))
            addPixels(*graph, *graph->data(), pixels);
        else if (auto* curve = chart_.curveSeries(k))
            addPixels(*curve, *curve->data(), pixels);
    }
    // An empty legend would be a blank box over the chart.
    chart_.legend->setVisible(chart_.legendShown() && chart_.legend->itemCount() > 0);
    if (!chart_.legend->visible())
        return;
    QCPLayoutInset* inset = chart_.axisRect()->insetLayout();
    const int index = inset->elements(false).indexOf(chart_.legend);
    if (index < 0)
        return;
    const QSizeF size = chart_.legend->outerRect().size().isEmpty() ? QSizeF(chart_.legend->minimumOuterSizeHint())
                                                                    : QSizeF(chart_.legend->outerRect().size());
    inset->setInsetAlignment(index, LeastCoveringCorner(chart_.axisRect()->rect(), size, pixels));
}
