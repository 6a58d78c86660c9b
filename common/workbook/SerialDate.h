#pragma once
#include <QDate>
#include <QtGlobal>
#include <optional>

// The moment a workbook's serial date stands for: a count of days and their
// fraction since the date system's day 0. In the 1900 system day 1 is
// 1900-01-01 and day 60 the 29 February 1900 the system counts though the
// calendar lacks it (it is read as the 28th), so serials below 60 are one
// day off the count from 1899-12-30 that holds after it; a serial below 1
// names no day, only a time of day. In the 1904 system day 0 is 1904-01-01.
struct SerialMoment {
    QDate date;  // invalid for a time of day alone
    qint64 millisecondOfDay = 0;
};

// Serials from this one on (beyond 9999-12-31) name no date.
constexpr double kSerialDaysEnd = 2958466;
constexpr qint64 kMillisecondsPerDay = 86'400'000;

// The moment to the millisecond (the precision spreadsheets keep); nullopt
// for a value no date stands for (negative, beyond 9999-12-31, not finite).
std::optional<SerialMoment> MomentOfSerial(double serial, bool date1904);
