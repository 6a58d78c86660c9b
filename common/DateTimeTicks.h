#pragma once
#include <QLocale>
#include <QString>

// A time axis whose values are seconds from a date-time column's first
// row, shown as the clock the column was written on.
struct DateTimeAxis {
    // The clock at 0: seconds since 1970-01-01 00:00, or since midnight for
    // a column of times of day alone.
    double clockAtZero = 0;
    // The column names times of day without a date.
    bool timeOfDay = false;
};

// The step between the ticks of such an axis for about `count` ticks over
// `span` seconds: a step a clock reads round (1, 2, 5, 10, 15, 30 seconds
// or minutes, 1, 2, 3, 6, 12 hours, days, weeks), or a decimal fraction of
// a second below one.
double DateTimeTickStep(double span, int count);

// A tick's text at `clock` (as clockAtZero counts): the time of day within
// a day (with seconds when the step is below a minute, and their fraction
// below a second), the date and the time within weeks, the date beyond;
// always the time of day for times of day alone. The user's locale gives
// the forms.
QString DateTimeTickText(double clock, double span, double step, bool timeOfDay, const QLocale& locale);

// A time on such an axis as ISO 8601 text, to the millisecond, for files
// of points: "2024-03-01T08:00:00.250" (the column's own clock, no
// offset), or "08:00:00.250" for times of day alone (past midnight the
// count of hours goes on: "25:00:00.000").
QString DateTimeIsoText(double clock, bool timeOfDay);

// A duration of seconds as a clock reads it: "45 s" below a minute, else
// "[D d ]H:MM:SS", a fraction of a second kept to the millisecond.
QString DurationText(double seconds, QChar decimalSeparator);
