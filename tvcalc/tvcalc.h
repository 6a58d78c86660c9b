#pragma once
#include "TArray.h"
#include <QChar>
#include <QString>
#include <QStringView>
#include <cstddef>

// The numeric library shared by the analysis program and the converter:
// extremes and normalisation of series, cleaning of number texts.
// Series are read from element 0. A count larger than the series is taken
// as the series' length; an index must lie inside the series.

// Largest absolute value among the first count elements; 0 for count 0.
double Maxa(const TArray& series, std::size_t count);
// Largest element among the first count elements; 0 for count 0.
double Maxm(const TArray& series, std::size_t count);
// Smallest element among the first count elements; 0 for count 0.
double Mina(const TArray& series, std::size_t count);

// series[index] / |extreme|, within -1..1 when the extreme comes from Maxa.
// An extreme of 0 belongs to a series of zeros: the result is 0, the zero
// line, never a division by zero.
double Normir(const TArray& series, std::size_t index, double extreme);

// series[index] mapped linearly onto -1..1: the minimum to -1, the maximum
// to +1. A maximum equal to (or below) the minimum belongs to a constant
// series: the result is 0, the middle line. Extremes at the ends of the
// double range do not overflow.
double NormirMM(const TArray& series, std::size_t index, double maximum, double minimum);

// The text without its space characters (U+0020 only: tabs and other
// blanks are no part of a number text and are left for the number test to
// refuse). An empty result counts as an empty cell.
QString ProbelDel(const QString& text);

// The text with every "." and every "," rewritten into the user's decimal
// separator, so that a number written under either convention converts
// under the user's. Other characters are left alone, and texts that are no
// numbers are rewritten the same way ("1.234,5" becomes "1,234,5", which
// then fails the number test rather than being misread).
QString TchkVZpt(const QString& text, QChar decimalSeparator);

// TchkVZpt(ProbelDel(text)) in one pass, for callers that clean cell after
// cell: the result is `text` itself when cleaning changes nothing, otherwise
// the cleaned text written over `buffer`. It stays valid while both do.
QStringView CleanNumberText(QStringView text, QChar decimalSeparator, QString& buffer);
