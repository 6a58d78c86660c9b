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

// The same where the floating-point unit alone gives it, for a value that
// may be off by up to `margin` in its 15th digit (see RoundQuickly); false
// where the rounding is left to ResultValue. It runs for every step of
// every point, so it is inlined.
inline bool QuickResultValue(long double value, long double margin, long double& result)
{
    // Far enough beyond 10^±30 that no rounding brings a value back within.
    constexpr long double kSurelyLarge = 1e40L;
    constexpr long double kSurelySmall = 1e-40L;
    const long double magnitude = std::fabs(value);
    if (magnitude == 0.0L || magnitude >= kSurelyLarge || magnitude < kSurelySmall) {
        result = 0.0L;
        return true;
    }
    QuickRounding rounded;
    if (!RoundQuickly(magnitude, margin, rounded))
        return false;
    const int exponent = rounded.exponent();
    if (exponent > kLargestExpandedExponent || exponent < -kLargestExpandedExponent)
        result = 0.0L;
    else
        result = value < 0 ? -rounded.value() : rounded.value();
    return true;
}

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
        return fields.binary != 16384; // an infinity or NaN is no result
    }
    QuickRounding rounded;
    if (!RoundFieldsInIntegers(fields, approximated, rounded))
        return false;
    // Between 10^-13 and 10^14 the exponent stays within the expanded range.
    result = fields.negative ? -rounded.value() : rounded.value();
    return true;
}
