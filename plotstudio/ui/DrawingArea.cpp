/*
 * Keeps a drawing on an image at least as large as the widget and copies the exposed part to the
 * screen. Mouse events are passed on as signals, and whoever receives them moves the pen.
 */
#include "DrawingArea.h"
#include "ColumnScan.h"
#include <QMouseEvent>
#include <QPainter>

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent), paper_(1, 1, QImage::Format_RGB32)
{
    paper_.fill(Qt::white);
    // Qt then skips erasing the background, so paintEvent must cover its whole rectangle;
    // resizeEvent keeps the paper large enough for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QRgb DrawingArea::penColour()
{
    return qRgb(255, 0, 0);
}

void DrawingArea::MoveTo(QPoint point)
{
    penPosition_ = point;
}

void DrawingArea::LineTo(QPoint point)
{
    QPainter painter(&paper_);
    painter.setPen(QPen(QColor(penColour()), 1));
    painter.drawLine(penPosition_, point);
    // The corners may come in any order, hence normalized; the extra pixel on each side covers the
    // pen's width.
    update(QRect(penPosition_, point).normalized().adjusted(-1, -1, 1, 1));
    penPosition_ = point;
}

void DrawingArea::Clear()
{
    paper_.fill(Qt::white);
    update();
}

QList<int> DrawingArea::RedColumnHeights() const
{
    // The paper can be larger than the area, so the scan is limited to the visible size.
    return ColumnHeights(paper_, size(), penColour());
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), paper_, event->rect());
}

void DrawingArea::resizeEvent(QResizeEvent*)
{
    // The paper only grows, so strokes come back when a shrunk area grows again.
    if (width() <= paper_.width() && height() <= paper_.height())
        return;
    // Each side grows separately: paper of 746 by 414 in an area of 900 by 300 becomes 900 by 414.
    QImage larger(qMax(width(), paper_.width()), qMax(height(), paper_.height()), QImage::Format_RGB32);
    larger.fill(Qt::white);
    QPainter(&larger).drawImage(0, 0, paper_);
    paper_ = larger;
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->position().toPoint());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->position().toPoint());
}
