#pragma once
#include <QChar>
#include <QString>
#include <QStringView>

// The evaluator's number texts in the 80-bit extended format. Both rules take
// the decimal separator as a value: the evaluator itself always uses ",".

// The general form with 15 significant digits: trailing fraction zeros
// dropped, zero as "0", a leading "-" for negative values; plain when the
// rounded magnitude lies in [0,0001; 10^15), otherwise one digit, the other
// digits after the separator, "E" and the exponent ("1E15", "1,5E20",
// "2,5E-7").
QString ExtendedToText(long double value, QChar decimalSeparator);

// The same text in UTF-8 into `out`, which has room for kLongestExtendedText
// bytes; returns the end of what was written. For writing many numbers
// without a string for each.
constexpr int kLongestExtendedText = 32;
char* WriteExtendedText(const long double& value, QChar decimalSeparator, char* out);

// The same 15 significant digits, always written plainly, however large or
// small the value: 1,5E20 is "150000000000000000000", 5,42E-40 is
// "0,000000000000000000000000000000000000000542".
QString ExtendedToPlainText(long double value, QChar decimalSeparator);

// Optional spaces, an optional "+" or "-", digits with at most one separator,
// an optional exponent ("E" or "e", optional sign, digits) and optional
// spaces, with a digit before the exponent. Any other text, or one beyond
// the extended range, fails with "'%s' is not a valid floating point value".
long double ExtendedFromText(QStringView text, QChar decimalSeparator);
