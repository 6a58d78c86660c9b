#include "SeriesChart.h"
#include <algorithm>
#include <cfloat>

SeriesChart::SeriesChart(QWidget* parent)
    : QCustomPlot(parent)
{
    setBackground(Qt::white);
    legend->setVisible(false);
    series_ = addGraph();
    series_->setPen(QPen(QColor(255, 0, 0), 1));
    series_->setLineStyle(QCPGraph::lsLine);
    series_->setScatterStyle(QCPScatterStyle::ssNone);

    setSelectionRectMode(QCP::srmCustom);
    selectionRect()->setPen(QPen(Qt::black, 1, Qt::DotLine));
    selectionRect()->setBrush(Qt::NoBrush);
    connect(selectionRect(), &QCPSelectionRect::accepted, this, &SeriesChart::rectangleDragged);
    Clear();
}

void SeriesChart::Clear()
{
    series_->data()->clear();
    lowest_ = DBL_MAX;
    highest_ = -DBL_MAX;
    showAllPoints();
}

namespace {

// Values beyond the chart's double range are drawn at its edge.
double shown(long double value)
{
    return static_cast<double>(
        std::clamp(value, -static_cast<long double>(DBL_MAX), static_cast<long double>(DBL_MAX)));
}

}

void SeriesChart::AppendValues(std::span<const long double> xs, std::span<const long double> values,
                               std::size_t from, std::size_t to)
{
    if (from >= to)
        return;
    QVector<double> keys;
    QVector<double> heights;
    keys.reserve(static_cast<qsizetype>(to - from));
    heights.reserve(static_cast<qsizetype>(to - from));
    for (std::size_t i = from; i < to; ++i) {
        const double v = shown(values[i]);
        keys.append(shown(xs[i]));
        heights.append(v);
        lowest_ = std::min(lowest_, v);
        highest_ = std::max(highest_, v);
    }
    series_->addData(keys, heights, true);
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
        xAxis->setRange(first, last > first ? last : first + 1);
        // A flat line is shown in the middle of a range of its own.
        const double margin = highest_ > lowest_ ? 0 : std::max(std::abs(lowest_), 1.0);
        yAxis->setRange(lowest_ - margin, highest_ + margin);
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
    if (end.x() < rectangleStart_.x() || end.y() < rectangleStart_.y()) {
        showAllPoints();
        return;
    }
    axisRect()->zoom(QRectF(rect.normalized()));
    replot(rpQueuedReplot);
}

void SeriesChart::mousePressEvent(QMouseEvent* event)
{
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
