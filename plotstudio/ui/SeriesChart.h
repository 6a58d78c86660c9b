#pragma once
#include "SeriesLine.h"
#include <qcustomplot.h>
#include <span>

// The chart of the Creation tab (Chart1): one red line (Series1) of values
// against their x, on white, without legend or title; the horizontal axis
// carries numbered ticks in x's units. A dragged
// rectangle zooms into it (dragged towards the upper left it shows all the
// points again), the middle mouse button scrolls it.
class SeriesChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit SeriesChart(QWidget* parent = nullptr);

    // The one line series (Series1).
    QCPGraph* series() const { return series_; }

    // Removes every point.
    void Clear();

    // Makes room for a series of this many points.
    void Reserve(std::size_t points);

    // Appends the points (xs[i], values[i]) for i in [from, to), the xs
    // ascending, and shows all points (the drawing is queued for the next
    // pass of the event loop).
    void AppendValues(std::span<const long double> xs, std::span<const long double> values, std::size_t from,
                      std::size_t to);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rectangleDragged(const QRect& rect, QMouseEvent* event);
    void showAllPoints();

    SeriesLine* series_;
    QPoint rectangleStart_;
    bool scrolling_ = false;
    QPoint scrollStart_;
    QCPRange scrollKeys_;
    QCPRange scrollValues_;
};
