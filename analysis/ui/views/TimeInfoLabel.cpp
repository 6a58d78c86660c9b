#include "TimeInfoLabel.h"

QString TimeInfoLabel::shownText() const
{
    const QString line = text();
    const int room = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    const qsizetype equals = line.lastIndexOf(QLatin1String("= "));
    if (metrics.horizontalAdvance(line) <= room || equals < 0)
        return ElidedLabel::shownText();
    const QString time = line.mid(equals);
    const int nameRoom = room - metrics.horizontalAdvance(time);
    if (nameRoom < metrics.horizontalAdvance(QChar(0x2026)))
        return ElidedLabel::shownText();
    return metrics.elidedText(line.left(equals), Qt::ElideRight, nameRoom) + time;
}
