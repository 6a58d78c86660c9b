#pragma once
#include "DateFormat.h"
#include <QChar>
#include <QString>
#include <string_view>

// How the values of a sheet's cells read as table texts: numbers in the
// general form, logical values as "True" and "False", dates and times as
// ISO 8601 texts to the millisecond (IsoCellText.h), which read as the same
// moment under any locale. A date at midnight shows the date alone.
namespace CellTexts {

QString logical(bool value);

// The text of a number under the kind of its cell's format. A date is a
// serial date of the sheet in its date system (SerialDate.h); in the 1900
// system a serial below 1 names no day and shows its time alone. A time
// shows as timeText does. A value no date or time can stand for stays a
// number.
QString formattedNumber(double value, NumberFormatKind kind, bool date1904, QChar decimalSeparator);

// A time of the given days: below one day the time of day, a day or more as
// the hours it spans ("30:15:00"), so that no whole day is lost.
QString timeText(double days, QChar decimalSeparator);

// An ISO 8601 date, date and time, or time ("2024-03-15", "2024-03-15T08:30:00",
// "2024-03-15 08:30:00", "08:30:00", fractions of seconds allowed) in the
// form dates and times of numbers take. A text that is none of these is
// returned unchanged.
QString isoDate(std::string_view text);

// The number text of a value written in the XML form ("1.5E-3"); a text
// that is no number is returned unchanged.
QString xmlNumber(std::string_view text, QChar decimalSeparator);

}
