#pragma once
#include "TArray.h"
#include <QChar>
#include <QString>
#include <cstddef>

// The numeric library shared by the analysis program and the converter.
// Series are read from element 0; counts and indexes must lie inside them.

// Largest absolute value among the first count elements (0 for count 0).
double Maxa(const TArray& series, std::size_t count);
// Largest element among the first count elements.
double Maxm(const TArray& series, std::size_t count);
// Smallest element among the first count elements.
double Mina(const TArray& series, std::size_t count);
// series[index] / |extreme|, within -1..1 when extreme comes from Maxa.
double Normir(const TArray& series, std::size_t index, double extreme);
// series[index] mapped into -1..1 by the given maximum and minimum.
double NormirMM(const TArray& series, std::size_t index, double maximum, double minimum);
// The text without its space characters.
QString ProbelDel(const QString& text);
// The text with "." and "," rewritten into the user's decimal separator.
QString TchkVZpt(const QString& text, QChar decimalSeparator);
