/*
 * Draws series over fixed axis ranges and lets the user zoom and scroll away from them. The mouse
 * handlers change the current ranges of xAxis and yAxis and set zoomed_, leaving fixedX_ and
 * fixedY_ alone so that resetZoom can return to them. A rectangle zoom glides to its goal through
 * one shared animation, which resetZoom and the wheel stop before setting ranges of their own.
 * Series are reached by their index in series_; one may hold its own points or stand for a
 * PlotLine kept by lines_, so counting and clearing points go to lines_ first.
 */
#include "Chart.h"
#include "ChartDepth.h"
#include "ChartLegend.h"
#include "ChartLines.h"
#include "ShownLegendItem.h"
#include <QVariantAnimation>
#include <cmath>

namespace {
// Drags shorter than this are clicks, not zoom rectangles.
constexpr int kSmallestZoomPixels = 4;
constexpr int kZoomAnimationMs = 250;

// Moves both ends linearly: from 0..1 to 0.4..0.6, t = 0.5 gives 0.2..0.8.
QCPRange between(const QCPRange& from, const QCPRange& to, double t)
{
    return QCPRange(from.lower + (to.lower - from.lower) * t, from.upper + (to.upper - from.upper) * t);
}

void hideFrameAxis(QCPAxis* axis)
{
    axis->setTickLabels(false);
    axis->setTicks(false);
    // The grid is only hidden, so the dashed pen below shows once setGrid turns it on. With no
    // zero line pen, the line at 0 is drawn like the other grid lines.
    axis->grid()->setVisible(false);
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->grid()->setPen(QPen(QColor(160, 160, 160), 0, Qt::DashLine));
}

QCPItemStraightLine* newMiddleLine(QCustomPlot* chart)
{
    auto* line = new QCPItemStraightLine(chart);
    line->setPen(QPen(Qt::black));
    line->setSelectable(false);
    return line;
}
}

Chart::Chart(QWidget* parent)
    : QCustomPlot(parent),
      middleHorizontal_(newMiddleLine(this)),
      middleVertical_(newMiddleLine(this)),
      lines_(new ChartLines(*this)),
      depth_(new ChartDepth(this)),
      zoomAnimation_(new QVariantAnimation(this))
{
    zoomAnimation_->setDuration(kZoomAnimationMs);
    zoomAnimation_->setStartValue(0.0);
    zoomAnimation_->setEndValue(1.0);
    // The easing shapes the value that valueChanged delivers: halfway in time it is already 1 -
    // 0.5^3 = 0.875, so the zoom starts fast and settles slowly.
    zoomAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    setBackground(Qt::white);
    hideFrameAxis(xAxis);
    hideFrameAxis(yAxis);
    setGrid(Qt::Vertical);
    legend->setVisible(false);
    legend->setBrush(QColor(255, 255, 255, 230));
    // The chart owns it as a QObject child. Its afterLayout slot is connected after those of
    // lines_ and depth_ and therefore runs after them.
    new ChartLegend(*this);
    setSelectionRectMode(QCP::srmZoom);
    setMiddleAxisShown(Qt::Vertical, false);
    setFixedRanges(fixedX_, fixedY_);
}

// Neither emits zoomUndone nor queues a replot, so the new ranges appear at the next replot.
void Chart::setFixedRanges(const QCPRange& x, const QCPRange& y)
{
    fixedX_ = x;
    fixedY_ = y;
    xAxis->setRange(x);
    yAxis->setRange(y);
    zoomed_ = false;
    placeMiddleAxes();
}

void Chart::placeMiddleAxes()
{
    // The points are in plot coordinates, so the lines move with the data when the user zooms.
    // Ranges 0..1 and -1..1 put the horizontal line at y = 0 and the vertical one at x = 0.5.
    const double ym = fixedY_.center();
    const double xm = fixedX_.center();
    middleHorizontal_->point1->setCoords(fixedX_.lower, ym);
    middleHorizontal_->point2->setCoords(fixedX_.upper, ym);
    middleVertical_->point1->setCoords(xm, fixedY_.lower);
    middleVertical_->point2->setCoords(xm, fixedY_.upper);
}

void Chart::setMiddleAxisShown(Qt::Orientation orientation, bool shown)
{
    // The axis through the middle takes the place of the frame's axis line.
    (orientation == Qt::Horizontal ? middleHorizontal_ : middleVertical_)->setVisible(shown);
    (orientation == Qt::Horizontal ? xAxis : yAxis)->setBasePen(shown ? QPen(Qt::NoPen) : QPen(Qt::black));
}

bool Chart::middleAxisShown(Qt::Orientation orientation) const
{
    return (orientation == Qt::Horizontal ? middleHorizontal_ : middleVertical_)->visible();
}

// The orientation names the axis, not the direction of the lines: Qt::Vertical shows the grid of
// yAxis, whose lines run horizontally.
void Chart::setGrid(Qt::Orientations orientations)
{
    xAxis->grid()->setVisible(orientations.testFlag(Qt::Horizontal));
    yAxis->grid()->setVisible(orientations.testFlag(Qt::Vertical));
}

void Chart::setFrameAxisLabels(Qt::Orientation orientation, bool shown)
{
    QCPAxis* axis = orientation == Qt::Horizontal ? xAxis : yAxis;
    axis->setTickLabels(shown);
    axis->setTicks(shown);
}

void Chart::styleSeries(QCPAbstractPlottable* series, const QColor& colour)
{
    series->setPen(QPen(colour, 1));
    series->setName(QStringLiteral(" "));
    // The toolkit lists a new series by a line that lays out its whole
    // name; ours shows the start of a long one.
    if (QCPPlottableLegendItem* item = legend->itemWithPlottable(series))
        legend->removeItem(item);
    legend->addItem(new ShownLegendItem(legend, series));
    series->setSelectable(QCP::stNone);
    series_.append(series);
    depth_->follow(series);
}

QCPGraph* Chart::addLineSeries(const QColor& colour)
{
    auto* graph = new QCPGraph(xAxis, yAxis);
    styleSeries(graph, colour);
    return graph;
}

QCPCurve* Chart::addCurveSeries(const QColor& colour)
{
    auto* curve = new QCPCurve(xAxis, yAxis);
    styleSeries(curve, colour);
    return curve;
}

void Chart::clearSeries(int index, const QString& title)
{
    QCPAbstractPlottable* s = series_.at(index);
    // A line still held would keep pointCount above zero and could fill the series again at a
    // later layout. The containers below are emptied in place because the 3D copy shares them.
    lines_->clear(s);
    if (auto* graph = qobject_cast<QCPGraph*>(s))
        graph->data()->clear();
    else if (auto* curve = qobject_cast<QCPCurve*>(s))
        curve->data()->clear();
    s->setName(title);
}

int Chart::pointCount(int index) const
{
    QCPAbstractPlottable* s = series_.at(index);
    // A series that stands for a line may hold only the points reduced to the present size, so the
    // line's own count takes precedence.
    if (const PlotLine* line = lines_->lineOf(s))
        return static_cast<int>(line->count());
    if (auto* graph = qobject_cast<QCPGraph*>(s))
        return graph->dataCount();
    if (auto* curve = qobject_cast<QCPCurve*>(s))
        return curve->dataCount();
    return 0;
}

void Chart::setSeriesLine(int index, std::shared_ptr<const PlotLine> line)
{
    // A graph stays empty until the next layout takes its points from the line; a curve short
    // enough to be held whole is filled at once.
    lines_->set(series_.at(index), std::move(line));
}

const PlotLine* Chart::seriesLine(int index) const
{
    return lines_->lineOf(series_.at(index));
}

void Chart::setLegendShown(bool shown)
{
    legendShown_ = shown;
    legend->setVisible(shown);
}

bool Chart::legendShown() const
{
    return legendShown_;
}

void Chart::setDepthShown(bool shown)
{
    depth_->setShown(shown);
}

bool Chart::depthShown() const
{
    return depth_->shown();
}

void Chart::setSeriesPenWidth(int index, int width)
{
    QCPAbstractPlottable* s = series_.at(index);
    QPen pen = s->pen();
    pen.setWidth(width);
    s->setPen(pen);
    s->setAntialiased(width < 2);
    // The hint belongs to the whole chart, so every series is checked: setting one back to width 1
    // keeps fast polylines on while another is still 2 or wider.
    bool anyWide = false;
    for (const QCPAbstractPlottable* other : series_)
        anyWide = anyWide || other->pen().width() >= 2;
    setPlottingHint(QCP::phFastPolylines, anyWide);
}

void Chart::setPenWidth(int width)
{
    for (int k = 0; k < seriesCount(); ++k)
        setSeriesPenWidth(k, width);
}

void Chart::setZoomAllowed(bool allowed)
{
    // The flag is what the wheel and the middle button check; the rectangle depends on the
    // selection mode.
    zoomAllowed_ = allowed;
    setSelectionRectMode(allowed ? QCP::srmZoom : QCP::srmNone);
}

void Chart::resetZoom()
{
    // A zoom still running would overwrite the fixed ranges at its next step.
    zoomAnimation_->stop();
    xAxis->setRange(fixedX_);
    yAxis->setRange(fixedY_);
    zoomed_ = false;
    replot(rpQueuedReplot);
    emit zoomUndone();
}

void Chart::resizeEvent(QResizeEvent* event)
{
    // A chart squeezed to nothing (a window smaller than its side column)
    // keeps its last picture buffers rather than drawing into empty ones.
    if (event->size().isEmpty())
        return;
    QCustomPlot::resizeEvent(event);
}

void Chart::processRectZoom(QRect rect, QMouseEvent* event)
{
    // A rectangle dragged leftwards undoes the zoom, as users of chart
    // programs expect; one dragged rightwards zooms into it.
    if (event->pos().x() < mMousePressPos.x()) {
        resetZoom();
        return;
    }
    // Both sides must reach the limit: a rectangle of 100 by 3 pixels does nothing.
    if (rect.width() < kSmallestZoomPixels || rect.height() < kSmallestZoomPixels)
        return;
    // The base class works out the target by zooming the axes at once. The target is read back,
    // the old ranges are restored, and the animation then covers the way between them.
    const QCPRange fromX = xAxis->range();
    const QCPRange fromY = yAxis->range();
    QCustomPlot::processRectZoom(rect, event);
    const QCPRange toX = xAxis->range();
    const QCPRange toY = yAxis->range();
    xAxis->setRange(fromX);
    yAxis->setRange(fromY);
    zoomed_ = true;
    emit zoomed();
    animateZoomTo(toX, toY);
}

void Chart::animateZoomTo(const QCPRange& x, const QCPRange& y)
{
    zoomAnimation_->stop();
    // Each zoom connects a new lambda; without this the lambdas of earlier zooms would run too and
    // pull the axes towards their old targets.
    zoomAnimation_->disconnect(this);
    const QCPRange fromX = xAxis->range();
    const QCPRange fromY = yAxis->range();
    // The ranges are captured by value, since x and y refer to the caller's variables and the
    // steps run after this method has returned.
    connect(zoomAnimation_, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& value) {
        const double t = value.toDouble();
        xAxis->setRange(between(fromX, x, t));
        yAxis->setRange(between(fromY, y, t));
        replot(rpQueuedReplot);
    });
    zoomAnimation_->start();
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        scrolling_ = zoomAllowed_;
        scrollFrom_ = event->pos();
        return;
    }
    QCustomPlot::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    if (!scrolling_) {
        QCustomPlot::mouseMoveEvent(event);
        return;
    }
    const QPoint to = event->pos();
    // Old position minus new makes the data follow the pointer: with 0..1 across 500 pixels, a
    // drag of 50 to the right gives dx = -0.1 and the range -0.1..0.9.
    const double dx = xAxis->pixelToCoord(scrollFrom_.x()) - xAxis->pixelToCoord(to.x());
    const double dy = yAxis->pixelToCoord(scrollFrom_.y()) - yAxis->pixelToCoord(to.y());
    xAxis->moveRange(dx);
    yAxis->moveRange(dy);
    // The next move is measured from here, because the axes have already been shifted for this
    // one.
    scrollFrom_ = to;
    zoomed_ = true;
    replot(rpQueuedReplot);
}

void Chart::wheelEvent(QWheelEvent* event)
{
    if (!zoomAllowed_) {
        event->ignore();
        return;
    }
    // One notch of the wheel shows a fifth less (or more) about the point
    // under the pointer, which stays where it is on the screen.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely horizontal wheel movement has no vertical delta.
    if (notches == 0)
        return;
    // The power makes opposite turns cancel out: two notches forward give 0.64, one back gives
    // 1.25, and 0.8 * 1.25 = 1. Fractions of a notch work as well.
    const double factor = std::pow(0.8, notches);
    const QPointF at = event->position();
    zoomAnimation_->stop();
    xAxis->scaleRange(factor, xAxis->pixelToCoord(at.x()));
    yAxis->scaleRange(factor, yAxis->pixelToCoord(at.y()));
    zoomed_ = true;
    emit zoomed();
    replot(rpQueuedReplot);
    event->accept();
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class was not given the press that began the scroll, so it is not given this
    // release either.
    if (scrolling_ && event->button() == Qt::MiddleButton) {
        scrolling_ = false;
        return;
    }
    QCustomPlot::mouseReleaseEvent(event);
}
