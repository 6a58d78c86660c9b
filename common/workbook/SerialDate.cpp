/*
 * Splits a serial into whole days and milliseconds, then maps the days to a calendar date.
 */
#include "SerialDate.h"
#include <cmath>

std::optional<SerialMoment> MomentOfSerial(double serial, bool date1904)
{
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(serial >= 0 && serial < kSerialDaysEnd))
        return std::nullopt;
    auto days = static_cast<qint64>(std::floor(serial));
    SerialMoment moment;
    moment.millisecondOfDay = std::llround((serial - static_cast<double>(days)) * kMillisecondsPerDay);
    // Rounding can fill the day: 1.999999999 becomes day 2 at midnight.
    if (moment.millisecondOfDay == kMillisecondsPerDay) {
        ++days;
        moment.millisecondOfDay = 0;
    }
    if (date1904)
        moment.date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 1 && days < 60)
        moment.date = QDate(1899, 12, 31).addDays(days);
    else if (days == 60)
        moment.date = QDate(1900, 2, 28);
    else if (days > 60)
        moment.date = QDate(1899, 12, 30).addDays(days);
    return moment;
}
