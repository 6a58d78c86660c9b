#pragma once

// The base raised to the exponent, as the "^" operator computes it: an
// exponent of 0 gives 1; a whole exponent within the 32-bit range goes by
// repeated squaring (a negative one as 1 divided by the power of its
// magnitude, so 0 to a negative whole power is a division by zero); any
// other exponent as e^(exponent * ln base), where a base of 0 gives 0 and a
// negative base is an invalid operation. A result beyond the extended range
// is an overflow.
long double Power(long double base, long double exponent);
