/*
 * Stores the points twice over: in the graph's container for drawing, and as values in extremes_
 * for quick lowest and highest lookups. Both must hold the same points at the same indexes, so
 * append and clear change them together, and getOptimizedLineData compares their sizes before
 * relying on them.
 */
#include "SeriesLine.h"
#include "ReleaseAside.h"
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

// The graph's own container, filled in place at its end.
class SeriesLine::Points : public QCPGraphDataContainer {
public:
    void reserve(std::size_t count) { mData.reserve(static_cast<qsizetype>(count)); }
    // Nothing is sorted here, so keys must arrive in ascending order; the searches while drawing
    // depend on it.
    void append(double key, double value) { mData.append(QCPGraphData(key, value)); }
};

namespace {

double shown(long double value)
{
    // Clamped before the cast, 1e400 becomes DBL_MAX; a NaN compares false with both limits and
    // passes through.
    return static_cast<double>(
        std::clamp(value, -static_cast<long double>(DBL_MAX), static_cast<long double>(DBL_MAX)));
}

}

SeriesLine::SeriesLine(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis), points_(QSharedPointer<Points>::create())
{
    // The graph shares this container, so points appended through points_ are drawn without
    // another setData.
    setData(points_);
}

void SeriesLine::clear()
{
    QSharedPointer<Points> old = std::exchange(points_, QSharedPointer<Points>::create());
    setData(points_);
    // By now setData has made the graph drop the old container, so its reference no longer keeps
    // the memory alive.
    ReleaseAside(std::move(old), [](const Points& points) {
        return std::array{std::as_bytes(std::span(points.constBegin(), points.constEnd()))};
    });
    extremes_ = RunExtremes();
}

void SeriesLine::reserve(std::size_t count)
{
    points_->reserve(count);
    extremes_.reserve(count);
}

void SeriesLine::append(std::span<const long double> keys, std::span<const long double> values)
{
    // Values must be at least as long as keys, whose size alone sets the count.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const double value = shown(values[i]);
        points_->append(shown(keys[i]), value);
        extremes_.append(value);
    }
}

void SeriesLine::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                      const QCPGraphDataContainer::const_iterator& begin,
                                      const QCPGraphDataContainer::const_iterator& end) const
{
    const QCPAxis* keys = keyAxis();
    // Reads both ends, so the range must hold a point. Across 100 columns, fewer than 202 points
    // are drawn in full.
    const double columns = std::abs(keys->coordToPixel(begin->key) - keys->coordToPixel((end - 1)->key));
    // A view of at most two points a column draws every point, as do points
    // that were not appended here (the extremes would not be theirs).
    if (!adaptiveSampling() || end - begin < 2 * columns + 2
        || extremes_.size() != static_cast<std::size_t>(mDataContainer->size())) {
        QCPGraph::getOptimizedLineData(lineData, begin, end);
        return;
    }
    const auto first = mDataContainer->constBegin();
    const auto valueAt = [first](std::size_t i) { return (first + i)->value; };
    lineData->reserve(4 * static_cast<qsizetype>(columns + 2));
    for (auto point = begin; point != end;) {
        // A point at pixel 40.3 gets the key of pixel 41 as its column's end. The search starts at
        // point + 1, so each pass takes at least one point and the loop ends.
        const double columnEnd = keys->pixelToCoord(std::floor(keys->coordToPixel(point->key)) + 1);
        const auto next =
            std::partition_point(point + 1, end, [columnEnd](const QCPGraphData& p) { return p.key < columnEnd; });
        lineData->append(*point);
        if (next - point > 1) {
            const auto from = static_cast<std::size_t>(point - first);
            const auto to = static_cast<std::size_t>(next - first);
            const RunExtremes::Extremes column = extremes_.over(from, to, valueAt);
            // For indexes 1000 to 1499, the extremes go at the key of point 1250, between the
            // first and last, so the keys stay ascending and 500 points become four.
            const double middle = (first + (from + to) / 2)->key;
            if (column.lowest <= column.highest) {  // not all of them not a number
                lineData->append(QCPGraphData(middle, column.lowest));
                lineData->append(QCPGraphData(middle, column.highest));
            }
            lineData->append(*(next - 1));
        }
        point = next;
    }
}
