/*
 * Draws one growing line and fits the axes to it after each append or clear. A left drag runs
 * through the library's selection rectangle and ends in rectangleDragged, which zooms or goes back
 * to all points. A middle drag is handled here alone: the press stores the ranges, and each move
 * shifts them until the release.
 */
#include "SeriesChart.h"
#include "SeriesLine.h"
#include <algorithm>

SeriesChart::SeriesChart(QWidget* parent) : QCustomPlot(parent)
{
    setBackground(Qt::white);
    legend->setVisible(false);
    // The graph registers itself with the plot of its axes, which then owns and deletes it.
    series_ = new SeriesLine(xAxis, yAxis);
    series_->setPen(QPen(QColor(255, 0, 0), 1));
    series_->setLineStyle(QCPGraph::lsLine);
    series_->setScatterStyle(QCPScatterStyle::ssNone);

    // In this mode the library draws the rectangle but leaves acting on it to the slot connected
    // below.
    setSelectionRectMode(QCP::srmCustom);
    selectionRect()->setPen(QPen(Qt::black, 1, Qt::DotLine));
    selectionRect()->setBrush(Qt::NoBrush);
    connect(selectionRect(), &QCPSelectionRect::accepted, this, &SeriesChart::rectangleDragged);
    Clear();
}

void SeriesChart::Clear()
{
    series_->clear();
    showAllPoints();
}

void SeriesChart::Reserve(std::size_t points)
{
    series_->reserve(points);
}

void SeriesChart::AppendValues(std::span<const long double> xs, std::span<const long double> values, std::size_t from,
                               std::size_t to)
{
    // Without this, to - from could wrap round to a huge unsigned count.
    if (from >= to)
        return;
    series_->append(xs.subspan(from, to - from), values.subspan(from, to - from));
    showAllPoints();
}

void SeriesChart::showAllPoints()
{
    if (series_->data()->isEmpty()) {
        xAxis->setRange(0, 1);
        yAxis->setRange(0, 1);
    } else {
        const double first = series_->data()->constBegin()->key;
        const double last = (series_->data()->constEnd() - 1)->key;
        // A single point at 5 has no width of its own and is shown in 5 to 6.
        xAxis->setRange(first, last > first ? last : first + 1);
        // A flat line is shown in the middle of a range of its own.
        const auto [lowest, highest] = series_->extremes();
        // All values at 20 give a margin of 20 and the range 0 to 40; all at 0.5 give -0.5 to 1.5.
        const double margin = highest > lowest ? 0 : std::max(std::abs(lowest), 1.0);
        yAxis->setRange(lowest - margin, highest + margin);
    }
    // A hidden chart is drawn when it is shown.
    if (isVisible())
        replot(rpQueuedReplot);
}

void SeriesChart::showEvent(QShowEvent* event)
{
    QCustomPlot::showEvent(event);
    replot(rpQueuedReplot);
}

void SeriesChart::rectangleDragged(const QRect& rect, QMouseEvent* event)
{
    const QPoint end = event->position().toPoint();
    // Ending left of the start or above it is enough: from (100, 100) to (80, 150) shows
    // everything.
    if (end.x() < rectangleStart_.x() || end.y() < rectangleStart_.y()) {
        showAllPoints();
        return;
    }
    axisRect()->zoom(QRectF(rect.normalized()));
    replot(rpQueuedReplot);
}

void SeriesChart::mousePressEvent(QMouseEvent* event)
{
    // The press is kept from the base class, which would start a selection rectangle.
    if (event->button() == Qt::MiddleButton) {
        scrolling_ = true;
        scrollStart_ = event->position().toPoint();
        scrollKeys_ = xAxis->range();
        scrollValues_ = yAxis->range();
        return;
    }
    if (event->button() == Qt::LeftButton)
        rectangleStart_ = event->position().toPoint();
    QCustomPlot::mousePressEvent(event);
}

void SeriesChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!scrolling_) {
        QCustomPlot::mouseMoveEvent(event);
        return;
    }
    // Measured on the ranges as they were when the scroll began.
    xAxis->setRange(scrollKeys_);
    yAxis->setRange(scrollValues_);
    const QPoint at = event->position().toPoint();
    // With 0 to 10 across 500 pixels, a drag from pixel 250 to 300 gives 5 - 6 = -1 and the range
    // -1 to 9, so the point grabbed stays under the pointer.
    const double dx = xAxis->pixelToCoord(scrollStart_.x()) - xAxis->pixelToCoord(at.x());
    const double dy = yAxis->pixelToCoord(scrollStart_.y()) - yAxis->pixelToCoord(at.y());
    xAxis->setRange(scrollKeys_.lower + dx, scrollKeys_.upper + dx);
    yAxis->setRange(scrollValues_.lower + dy, scrollValues_.upper + dy);
    replot(rpQueuedReplot);
}

void SeriesChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (scrolling_ && event->button() == Qt::MiddleButton) {
        scrolling_ = false;
        return;
    }
    QCustomPlot::mouseReleaseEvent(event);
}
