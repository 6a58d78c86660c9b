#pragma once
#include "RunExtremes.h"
#include <qcustomplot.h>
#include <span>

// The line of a series of many points, appended in ascending order of x.
// Where several points share a pixel column it is drawn through the first,
// the lowest, the highest and the last of them, the lowest and highest
// taken from the extremes of runs of points (RunExtremes): drawing millions
// of points costs about as much as the columns they cover, so a long series
// is drawn again as it grows without holding up the window.
class SeriesLine : public QCPGraph {
public:
    SeriesLine(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // Removes every point; their memory is given back on a pool thread.
    void clear();

    // Makes room for this many points at once, so that a long series is not
    // moved about in memory as it grows.
    void reserve(std::size_t count);

    // Appends the points (keys[i], values[i]); a key or value beyond the
    // range of double is drawn at its edge.
    void append(std::span<const long double> keys, std::span<const long double> values);

    // The lowest and highest value of all points.
    const RunExtremes::Extremes& extremes() const { return extremes_.all(); }

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override;

private:
    class Points;

    QSharedPointer<Points> points_;
    RunExtremes extremes_;
};
