#pragma once
#include <QChar>
#include <QString>

// The general form in which numbers are shown and written: rounded to 15
// significant digits, trailing fraction zeros dropped, plain between 0.0001
// and 1e15, otherwise one digit, fraction and "E" exponent ("1E15",
// "1,5E20", "2,5E-7"), with the given decimal separator.
QString NumberToText(double value, QChar decimalSeparator);
