#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

// Date and time cells of a workbook as ISO 8601 texts: they read back as the
// same moment whatever the user's locale (a date-time column, a time axis),
// keep the century and the milliseconds, and write out unchanged.
namespace IsoCellText {

// "2024-03-15 08:30:15", "2024-03-15 08:30:15.250"; a date at midnight
// alone ("2024-03-15"); an invalid date gives the time of day alone.
QString moment(const QDate& date, qint64 millisecondOfDay);

// "08:30:15", "08:30:15.250": hours, minutes, seconds, the milliseconds
// when there are any; a span of a day or more counts on in hours
// ("30:15:00"), so that no whole day is lost.
QString clock(qint64 milliseconds);

}  // namespace IsoCellText
