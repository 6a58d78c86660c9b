/*
 * Gives a chart its 3D look by drawing shaded copies of the series on the secondary axes, behind
 * the originals. A copy shares its series' data container, so only the axis ranges, pens and
 * visibility have to be kept in step, which alignCopies does after each layout and each range
 * change of the main axes. The sharing lasts only while points are changed inside the container;
 * giving a series another container would leave its copy with the old one.
 */
#include "ChartDepth.h"
#include <qcustomplot.h>

namespace {
const QString kDepthLayer = QStringLiteral("depth");

// One third of the colour and two thirds of light grey, in whole numbers: black becomes 146, 146,
// 146 and pure red 231, 146, 146.
QColor shadeOf(const QColor& colour)
{
    const QColor light(220, 220, 220);
    return QColor((colour.red() + 2 * light.red()) / 3, (colour.green() + 2 * light.green()) / 3,
                  (colour.blue() + 2 * light.blue()) / 3);
}
}

// The back wall: the plot area's frame set back by the depth, joined to the
// front frame at its corners.
class BackWall : public QCPLayerable {
public:
    explicit BackWall(QCustomPlot* chart) : QCPLayerable(chart, kDepthLayer) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }

    void draw(QCPPainter* painter) override
    {
        const QRect front = mParentPlot->axisRect()->rect();
        // Pixel y grows downwards, so the negative offset moves the wall up.
        const QRect back = front.translated(ChartDepth::kDepthPixels, -ChartDepth::kDepthPixels);
        painter->setPen(QPen(QColor(160, 160, 160)));
        painter->setBrush(QColor(242, 242, 242));
        painter->drawRect(back);
        painter->drawLine(front.topLeft(), back.topLeft());
        painter->drawLine(front.topRight(), back.topRight());
        painter->drawLine(front.bottomLeft(), back.bottomLeft());
        painter->drawLine(front.bottomRight(), back.bottomRight());
    }
};

ChartDepth::ChartDepth(QCustomPlot* chart) : QObject(chart), chart_(chart)
{
    // The layer must exist before the wall is made, which looks it up by name. Above the grid
    // layer it still lies below the main one, so the copies are drawn under the series.
    chart_->addLayer(kDepthLayer, chart_->layer(QStringLiteral("grid")), QCustomPlot::limAbove);
    wall_ = new BackWall(chart_);
    wall_->setVisible(false);
    chart_->xAxis2->setVisible(false);
    chart_->yAxis2->setVisible(false);
    connect(chart_, &QCustomPlot::afterLayout, this, &ChartDepth::alignCopies);
    connect(chart_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &ChartDepth::alignCopies);
    connect(chart_->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, &ChartDepth::alignCopies);
}

void ChartDepth::follow(QCPAbstractPlottable* series)
{
    QCPAbstractPlottable* copy = nullptr;
    if (auto* graph = qobject_cast<QCPGraph*>(series)) {
        auto* graphCopy = new QCPGraph(chart_->xAxis2, chart_->yAxis2);
        graphCopy->setData(graph->data());
        copy = graphCopy;
    } else if (auto* curve = qobject_cast<QCPCurve*>(series)) {
        auto* curveCopy = new QCPCurve(chart_->xAxis2, chart_->yAxis2);
        curveCopy->setData(curve->data());
        copy = curveCopy;
    } else {
        return;
    }
    // The plot lists new plottables in its legend by itself, which would show the series twice.
    copy->removeFromLegend();
    copy->setLayer(kDepthLayer);
    copy->setSelectable(QCP::stNone);
    copies_.push_back({series, copy});
    alignCopies();
}

void ChartDepth::setShown(bool shown)
{
    shown_ = shown;
    wall_->setVisible(shown);
    alignCopies();
}

void ChartDepth::alignCopies()
{
    const QRect area = chart_->axisRect()->rect();
    if (area.width() > 0 && area.height() > 0) {
        // Shifting the copies' axes against the depth sets their points back
        // by kDepthPixels, right and up, at any size and zoom.
        const QCPRange x = chart_->xAxis->range();
        const QCPRange y = chart_->yAxis->range();
        // The offset is the depth in axis units: 0..10 across 400 pixels gives dx = 0.2 and the
        // range -0.2..9.8, which draws x = 0 8 pixels further right. The check above also prevents
        // division by zero.
        const double dx = kDepthPixels * x.size() / area.width();
        const double dy = kDepthPixels * y.size() / area.height();
        chart_->xAxis2->setRange(x.lower - dx, x.upper - dx);
        chart_->yAxis2->setRange(y.lower - dy, y.upper - dy);
    }
    for (const Copy& pair : copies_) {
        // The pointers turn null when the plot deletes a plottable.
        if (!pair.original || !pair.copy)
            continue;
        // Pen and visibility are read afresh each time, so a change to the series reaches its copy
        // at the next layout.
        QPen pen = pair.original->pen();
        pen.setColor(shadeOf(pen.color()));
        pair.copy->setPen(pen);
        pair.copy->setAntialiased(pair.original->antialiased());
        pair.copy->setVisible(shown_ && pair.original->visible());
    }
}
