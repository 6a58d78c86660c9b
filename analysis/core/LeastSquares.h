#pragma once
#include "TArray.h"
#include <cstddef>

// Least-squares polynomial smoothing of a series whose abscissa is the
// sample index: value k sits at x = k, so derivatives are per sample step.
// Both functions raise Failure on a floating-point division by zero,
// invalid operation or overflow instead of returning infinities or NaNs.
//
// The powers of a long abscissa (x^20 at x = 10^6) make the normal equations
// lose most of their digits at degree 9 and 10. The fit is therefore made
// over t = (x - (n-1)/2) / ((n-1)/2), which runs from -1 to 1, in the basis
// of the Chebyshev polynomials T_0(t) .. T_m(t): the same polynomial, but
// its normal matrix is close to diagonal and keeps its accuracy to degree 10
// over millions of samples. Small changes on a large offset would still
// lose their digits in the sums, which carry the offset; one step of
// refinement, the same equations solved for the residuals of the first
// solution, brings the fit to within a few ulps of the data.

// Coefficients c[0..m] of the polynomial of degree m fitted by least squares
// to (k, y[k]), k = 0 .. n-1, y holding at least n values: the polynomial is
// c[0]*T_0(t) + ... + c[m]*T_m(t), t as above (t = 0 for a single sample).
// The normal equations are summed in increasing k and solved by elimination
// without pivoting, then refined once. One or two samples meet a zero pivot for any degree they
// cannot determine and fail with "Invalid floating point operation"; three
// or more samples but fewer than m + 1 are fitted at degree n - 1, the
// polynomial through them (c[n] .. c[m] are 0).
TArray LeastSquaresCoefficients(const TArray& y, std::size_t n, int m);
// The same fitted to (times[k], y[k]), the times rising over their first n
// values (nullptr: the sample index); t maps times[0] .. times[n-1] onto
// -1 .. 1.
TArray LeastSquaresCoefficientsOverTimes(const TArray& y, const double* times, std::size_t n, int m);

// The polynomial c of LeastSquaresCoefficients and its derivative per sample
// step at x = 0 .. n-1, into values and derivs (resized to n).
void PolynomialAtSamples(const TArray& c, std::size_t n, TArray& values, TArray& derivs);
// The polynomial of LeastSquaresCoefficientsOverTimes and its derivative per
// unit of time at the n times.
void PolynomialAtTimes(const TArray& c, const double* times, std::size_t n, TArray& values, TArray& derivs);
