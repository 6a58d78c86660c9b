#include "PictureArea.h"
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void PictureArea::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->position().toPoint());
}
