#pragma once
#include "Chart.h"
#include "ChartPoints.h"
#include "TArray.h"
#include <QByteArray>
#include <QPointF>
#include <QVector>

// The points file of the charts' series (what the render and "Save
// points..." write), gathered in memory for a test to compare.
inline QByteArray ChartPointsCsv(const QList<const Chart*>& charts)
{
    QByteArray text;
    WritePointsCsv(ChartPointsSeries(charts), [&text](QByteArrayView stretch) { text += stretch; });
    return text;
}

inline QByteArray ChartPointsCsv(const Chart& chart)
{
    return ChartPointsCsv(QList<const Chart*>{&chart});
}

// The points of a chart's series in the order drawn, as (x, y).
inline QVector<QPointF> SeriesPoints(const Chart& chart, int index)
{
    const PointsSeries series = DrawnSeries(chart, index);
    TArray x(static_cast<std::size_t>(series.count));
    TArray y(x.size());
    if (series.read)
        series.read(0, series.count, x.data(), y.data());
    QVector<QPointF> points;
    points.reserve(series.count);
    for (std::size_t k = 0; k < x.size(); ++k)
        points << QPointF(x[k], y[k]);
    return points;
}
