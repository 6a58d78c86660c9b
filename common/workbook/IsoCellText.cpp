/*
 * Builds the ISO texts with whole-number arithmetic: moment puts the date before the text of
 * clock, which also stands alone for times.
 */
#include "IsoCellText.h"

namespace IsoCellText {

QString moment(const QDate& date, qint64 millisecondOfDay)
{
    if (!date.isValid())
        return clock(millisecondOfDay);
    QString text = date.toString(Qt::ISODate);
    if (millisecondOfDay != 0)
        text += QLatin1Char(' ') + clock(millisecondOfDay);
    return text;
}

QString clock(qint64 milliseconds)
{
    const QLatin1Char zero('0');
    const qint64 seconds = milliseconds / 1000;
    // Hours are not wrapped at 24: 108900000 milliseconds are 108900 seconds and give "30:15:00".
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(seconds / 3600, 2, 10, zero)
                       .arg(seconds / 60 % 60, 2, 10, zero)
                       .arg(seconds % 60, 2, 10, zero);
    if (const qint64 rest = milliseconds % 1000; rest != 0)
        text += QStringLiteral(".%1").arg(rest, 3, 10, zero);
    return text;
}

}  // namespace IsoCellText
