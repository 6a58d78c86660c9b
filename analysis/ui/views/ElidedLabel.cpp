/*
 * Painting cuts the text anew from the current font and width, so no shortened copy is kept to go
 * stale.
 */
#include "ElidedLabel.h"
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (!text().isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        // Handled even when the text is empty, so a setToolTip() text never shows.
        return true;
    }
    return QLabel::event(event);
}
