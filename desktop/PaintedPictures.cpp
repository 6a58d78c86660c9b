/*
 * Paints pictures into transparent pixmaps through a drawing function given by the caller.
 */
#include "PaintedPictures.h"
#include <QPainter>

QPixmap PaintedPicture(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(size, size);
    // A new pixmap's content is undefined, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

void DrawDisk(QPainter& painter, const QPen& outline, const QColor& body, const QColor& label, qreal cornerRadius)
{
    painter.setPen(outline);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(4, 4, 24, 24), cornerRadius, cornerRadius);
    // The outline pen stays set for all three shapes; only the brush changes.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 5, 14, 9));
    painter.setBrush(label);
    painter.drawRect(QRectF(9, 19, 14, 8));
}
