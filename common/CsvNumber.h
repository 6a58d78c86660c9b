#pragma once

// The numbers of the CSV files of drawn points, as Qt's QString::number(v,
// 'g', 17) has always written them: 17 significant digits, "." as the
// decimal mark, plain or with an exponent as C's "%.17g" gives them
// ("0.10000000000000001", "1e-05", "-2.5e+20"), so that every double reads
// back as itself, except that a value halfway between two such numbers is
// rounded away from zero, and -0 is "0"; "nan", "inf" and "-inf" for the
// values that are none. Written straight into a buffer: a render writes
// millions of them.

// The most bytes one number takes.
inline constexpr int kCsvNumberMaxBytes = 32;

// Writes the number at `out`, which has room for kCsvNumberMaxBytes bytes;
// returns the end of what was written.
char* AppendCsvNumber(char* out, double value);
