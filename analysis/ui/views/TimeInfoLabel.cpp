/*
 * Shows a "name = time" text on one line while it fits and otherwise breaks it after the last
 * equals sign, so that a long name does not crowd out the time.
 */
#include "TimeInfoLabel.h"
#include <QPainter>

QString TimeInfoLabel::shownText() const
{
    const QString line = text();
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    const qsizetype equals = line.lastIndexOf(QLatin1String("= "));
    if (metrics.horizontalAdvance(line) <= room || equals < 0)
        return ElidedLabel::shownText();
    // Width for the "=" is set aside first, since it is put back after the elided name.
    const QString name = metrics.elidedText(line.left(equals), Qt::ElideRight, room - metrics.horizontalAdvance('='));
    const QString time = metrics.elidedText(line.mid(equals + 2), Qt::ElideRight, room);
    return name + QStringLiteral("=\n") + time;
}

void TimeInfoLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString shown = shownText();
    QRect room = contentsRect();
    // A single line sits in the lowest kLineHeight pixels; bottom() is the last row inside, hence
    // the + 1.
    if (!shown.contains(QLatin1Char('\n')))
        room.setTop(room.bottom() + 1 - kLineHeight);
    painter.drawText(room, static_cast<int>(alignment()), shown);
}
