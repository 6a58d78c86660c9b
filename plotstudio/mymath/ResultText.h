#pragma once
#include "FifteenDigits.h"
#include <QString>
#include <cmath>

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

// The same for a value kept in memory, its rounding decided on its binary
// form in integers (RoundFieldsInIntegers). An approximated value is
// refused within 1/64 of a half in its 15th digit, an exact one only on an
// exact half; false too where the value lies outside [10^-13, 10^14), which
// is left to ResultValue.
inline bool StoredResultValue(const long double& stored, bool approximated, long double& result)
{
    const StoredFields fields = FieldsOf(stored);
    // 2^133 lies beyond 10^40 and 2^-133 below 10^-40, where the text is
    // "0" whatever the rounding (0 itself among them).
    if (fields.binary >= 133 || fields.binary <= -134) {
        result = 0.0L;
        return fields.binary != 16384;  // an infinity or NaN is no result
    }
    QuickRounding rounded;
    if (!RoundFieldsInIntegers(fields, approximated, rounded))
        return false;
    // Between 10^-13 and 10^14 the exponent stays within the expanded range.
    result = fields.negative ? -rounded.value() : rounded.value();
    return true;
}
