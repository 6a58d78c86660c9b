#pragma once
#include <QString>

// Exponents beyond this magnitude expand to "0", for large numbers as for
// small.
constexpr int kLargestExpandedExponent = 30;

// The number text in which a reduction step hands on its result: the general
// form with "," and "~" as the sign, an exponent form rewritten as a plain
// number (ExpandExponent), so "1,5E20" becomes "150000000000000000000".
QString ResultText(long double value);

// The number that ResultText(value) reads back as, found without writing
// the text: the 15-digit rounding, 0 where the expansion gives "0".
long double ResultValue(long double value);
