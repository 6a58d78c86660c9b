#pragma once
#include <QString>

// The number text in which a reduction step hands on its result: the general
// form with "," and "~" as the sign, an exponent form rewritten as a plain
// number (ExpandExponent), so "1,5E20" becomes "150000000000000000000".
QString ResultText(long double value);
