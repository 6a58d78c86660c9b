/*
 * Turns the series that charts draw into point series and writes them as CSV. WriteChartPoints
 * gathers the series that hold points, chart by chart, and gives WritePointsCsv a sink that passes
 * each text on to the file. A PointsSeries carries a read function instead of copied points, so
 * the numbers are fetched when a stretch is asked for, and the drawn data must still be there
 * then.
 */
#include "ChartPoints.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "PlotLine.h"
#include "UnitAxes.h"
#include <algorithm>
#include <vector>

namespace {
// Points [from, from + n) of a series's data, in the data's own order.
template <class Data>
void readPoints(const Data& data, qsizetype from, qsizetype n, double* x, double* y)
{
    // No bounds are checked here: from + n must not pass the end of the data, and x and y need
    // room for n numbers.
    auto point = data.constBegin() + from;
    for (qsizetype k = 0; k < n; ++k, ++point) {
        x[k] = point->key;
        y[k] = point->value;
    }
}

// Points [from, from + n) of a line a series stands for (a spline made
// from its pieces), made as they are read.
void readPoints(const PlotLine& line, qsizetype from, qsizetype n, double* x, double* y)
{
    // The callback's index counts from the line's start, so first is taken off again: with from
    // 100, point 100 lands in x[0].
    const auto first = static_cast<std::size_t>(from);
    ForEachPoint(line, first, first + static_cast<std::size_t>(n),
                 [first, x, y](std::size_t index, const PlotPoint& point) {
                     x[index - first] = point.x;
                     y[index - first] = point.y;
                 });
}

}

PointsSeries DrawnSeries(const Chart& chart, int index)
{
    PointsSeries series{chart.series(index)->name(), chart.pointCount(index), {}, UnitAxes::DatesOf(chart)};
    if (const PlotLine* line = chart.seriesLine(index)) {
        // The captured pointer is bare, so the line must outlive the series returned.
        series.read = [line](qsizetype from, qsizetype n, double* x, double* y) { readPoints(*line, from, n, x, y); };
    } else if (const QCPGraph* graph = chart.lineSeries(index)) {
        // The captured shared pointer keeps the container alive as long as the read function, even
        // if the graph itself goes.
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        series.read = [data](qsizetype from, qsizetype n, double* x, double* y) { readPoints(*data, from, n, x, y); };
    } else if (const QCPCurve* curve = chart.curveSeries(index)) {
        const QSharedPointer<QCPCurveDataContainer> data = curve->data();
        series.read = [data](qsizetype from, qsizetype n, double* x, double* y) { readPoints(*data, from, n, x, y); };
    }
    return series;
}

QList<PointsSeries> ChartPointsSeries(const QList<const Chart*>& charts)
{
    QList<PointsSeries> drawn;
    for (const Chart* chart : charts) {
        for (int k = 0; k < chart->seriesCount(); ++k) {
            if (chart->pointCount(k) > 0)
                drawn.append(DrawnSeries(*chart, k));
        }
    }
    return drawn;
}

void WriteChartPoints(const QList<const Chart*>& charts, AtomicFile& file)
{
    WritePointsCsv(ChartPointsSeries(charts), [&file](QByteArrayView text) { file.write(text.data(), text.size()); });
}
