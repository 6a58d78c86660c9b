/*
 * Draws a picture scaled by zoom_ and turns mouse positions back into the picture's pixels. The
 * setters store their state and ask for a repaint, and paintEvent draws from it. Wheel steps are
 * only reported; zoom_ changes when SetZoom is called.
 */
#include "PictureArea.h"
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

PictureArea::PictureArea(QWidget* parent) : QWidget(parent)
{
    // Qt then leaves the background uncleared, so paintEvent must fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void PictureArea::SetPicture(const QImage& picture)
{
    picture_ = picture;
    // These points belong to the previous picture; marks_ stay until SetMarks replaces them.
    readPoints_.clear();
    fitToPicture();
    update();
}

void PictureArea::SetZoom(double zoom)
{
    zoom_ = zoom;
    fitToPicture();
    update();
}

void PictureArea::SetMarks(const QList<Mark>& marks)
{
    marks_ = marks;
    update();
}

void PictureArea::SetReadPoints(const QList<QPoint>& points)
{
    readPoints_ = points;
    update();
}

void PictureArea::fitToPicture()
{
    // An empty picture still gets a size of 1 by 1.
    resize(qMax(1, qRound(picture_.width() * zoom_)), qMax(1, qRound(picture_.height() * zoom_)));
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Only the part of the picture under the exposed rectangle is drawn, so
    // a large picture scrolls as fast as a small one.
    const QRectF target(event->rect());
    const QRectF source(target.x() / zoom_, target.y() / zoom_, target.width() / zoom_, target.height() / zoom_);
    painter.drawImage(target, picture_, source);
    // What was read: a ring around each point, black inside white so that
    // it shows on any colour of curve and paper.
    for (const QPoint& point : readPoints_) {
        // The half reaches the pixel's centre: at zoom 4, pixel 10 covers 40 to 44 and its ring
        // sits at 42.
        const QPointF at((point.x() + 0.5) * zoom_, (point.y() + 0.5) * zoom_);
        if (!target.adjusted(-4, -4, 4, 4).contains(at))
            continue;
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(at, 3, 3);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(at, 3, 3);
    }
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    for (const Mark& mark : marks_) {
        const QPointF at((mark.at.x() + 0.5) * zoom_, (mark.at.y() + 0.5) * zoom_);
        painter.drawLine(at - QPointF(6, 0), at + QPointF(6, 0));
        painter.drawLine(at - QPointF(0, 6), at + QPointF(0, 6));
        painter.drawText(at + QPointF(4, -4), mark.label);
    }
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position() / zoom_;
    // At zoom 4 a press at 43 gives 10.75, hence pixel 10; floor keeps negative positions out of
    // pixel 0.
    emit mouseDown(QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
}

void PictureArea::wheelEvent(QWheelEvent* event)
{
    // The base class ignores the event, so it passes to the parent, which can scroll.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    emit zoomSteps(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}
