/*
 * Fills the inside of a sunken frame with the colour last given to SetColour, which schedules the
 * repaint; it starts out white.
 */
#include "ColourSwatch.h"
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent), colour_(qRgb(255, 255, 255))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void ColourSwatch::SetColour(std::optional<QRgb> colour)
{
    colour_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent* event)
{
    {
        // The block destroys this painter before QFrame::paintEvent opens its own, since a widget
        // takes only one active painter at a time.
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.fillRect(inside, colour_ ? QColor(*colour_) : QColor(Qt::white));
        if (!colour_)
            painter.fillRect(inside, QBrush(Qt::gray, Qt::DiagCrossPattern));
    }
    QFrame::paintEvent(event);
}
