#include "ChartLines.h"
#include <algorithm>
#include <qcustomplot.h>

namespace {
// Points asked of a line at a time.
constexpr std::size_t kStretch = 1 << 14;

bool operator==(const PixelColumns& a, const PixelColumns& b)
{
    return a.lower == b.lower && a.upper == b.upper && a.left == b.left && a.width == b.width;
}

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
    if (auto* graph = qobject_cast<QCPGraph*>(series))
        graph->data()->clear();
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
    const QCPRange range = chart_.xAxis->range();
    const QRect plotArea = chart_.axisRect()->rect();
    if (plotArea.width() <= 0)
        return;
    const PixelColumns columns{range.lower, range.upper, double(plotArea.left()), plotArea.width()};
    for (Held& held : held_) {
        if (!held.drawn || !(held.drawnAt == columns))
            takePoints(held, columns);
    }
}

void ChartLines::takePoints(Held& held, const PixelColumns& columns)
{
    auto* graph = qobject_cast<QCPGraph*>(held.series);
    if (!graph)
        return;
    const PlotLine& line = *held.line;
    // The points in the range, and the one either side of it where the
    // line goes on beyond the edge.
    const std::size_t inRange = firstAt(line, columns.lower, false);
    const std::size_t begin = inRange > 0 ? inRange - 1 : 0;
    const std::size_t end = std::min(line.count(), firstAt(line, columns.upper, true) + 1);
    PixelColumnReduction reduction(columns);
    std::vector<PlotPoint> stretch(std::min(kStretch, end - begin));
    for (std::size_t first = begin; first < end; first += stretch.size()) {
        const std::size_t count = std::min(stretch.size(), end - first);
        line.points(first, count, stretch.data());
        for (std::size_t k = 0; k < count; ++k)
            reduction.add(stretch[k]);
    }
    const std::vector<PlotPoint> kept = reduction.take();
    QVector<QCPGraphData> points(static_cast<qsizetype>(kept.size()));
    for (std::size_t k = 0; k < kept.size(); ++k)
        points[static_cast<qsizetype>(k)] = QCPGraphData(kept[k].x, kept[k].y);
    graph->data()->set(points, true);
    held.drawn = true;
    held.drawnAt = columns;
}
