#include "ChartPoints.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "UnitAxes.h"

namespace {
// Points [from, from + n) of a series's data, in the data's own order.
template <class Data>
void readPoints(const Data& data, qsizetype from, qsizetype n, double* x, double* y)
{
    auto point = data.constBegin() + from;
    for (qsizetype k = 0; k < n; ++k, ++point) {
        x[k] = point->key;
        y[k] = point->value;
    }
}

PointsSeries drawnSeries(const Chart& chart, int index)
{
    PointsSeries series{chart.series(index)->name(), chart.pointCount(index), {}, UnitAxes::DatesOf(chart)};
    if (const QCPGraph* graph = chart.lineSeries(index)) {
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        series.read = [data](qsizetype from, qsizetype n, double* x, double* y) { readPoints(*data, from, n, x, y); };
    } else if (const QCPCurve* curve = chart.curveSeries(index)) {
        const QSharedPointer<QCPCurveDataContainer> data = curve->data();
        series.read = [data](qsizetype from, qsizetype n, double* x, double* y) { readPoints(*data, from, n, x, y); };
    }
    return series;
}
}

QList<PointsSeries> ChartPointsSeries(const QList<const Chart*>& charts)
{
    QList<PointsSeries> drawn;
    for (const Chart* chart : charts) {
        for (int k = 0; k < chart->seriesCount(); ++k) {
            if (chart->pointCount(k) > 0)
                drawn.append(drawnSeries(*chart, k));
        }
    }
    return drawn;
}

void WriteChartPoints(const QList<const Chart*>& charts, AtomicFile& file)
{
    WritePointsCsv(ChartPointsSeries(charts), [&file](QByteArrayView text) { file.write(text.data(), text.size()); });
}

QVector<QPointF> SeriesPoints(const QCPAbstractPlottable* series)
{
    QVector<QPointF> points;
    if (const auto* graph = qobject_cast<const QCPGraph*>(series)) {
        for (const QCPGraphData& point : *graph->data())
            points << QPointF(point.key, point.value);
    } else if (const auto* curve = qobject_cast<const QCPCurve*>(series)) {
        for (const QCPCurveData& point : *curve->data())
            points << QPointF(point.key, point.value);
    }
    return points;
}
