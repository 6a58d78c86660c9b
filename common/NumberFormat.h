#pragma once
#include <QChar>
#include <QString>

// The general form in which numbers are shown and written: rounded to 15
// significant digits, trailing fraction zeros dropped, plain between 0.0001
// and 1e15, otherwise one digit, fraction and "E" exponent ("1E15",
// "1,5E20", "2,5E-7"), with the given decimal separator. Every text it gives
// reads back with NumberFromText under the same separator: the few doubles
// whose 15-digit rounding lies beyond the largest double are shown as
// 1,79769313486231E308 (with their sign). NaN and infinities, which the
// system never holds, are shown as "NAN", "INF" and "-INF".
QString NumberToText(double value, QChar decimalSeparator);
