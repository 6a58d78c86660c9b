#pragma once
#include "TArray.h"
#include <cstddef>

// Least-squares polynomial smoothing of a series whose abscissa is the
// sample index: value k sits at x = k, so derivatives are per sample step.
// Both functions raise Failure on a floating-point division by zero,
// invalid operation or overflow instead of returning infinities or NaNs.

// Coefficients c[0..m] (c[l] multiplies x^l) of the polynomial of degree m
// fitted by least squares to (k, y[k]), k = 0 .. n-1, y holding at least n
// values. The normal equations are summed in increasing k with the powers
// k^p formed by p multiplications from 1, and solved by elimination without
// pivoting, so fewer than m + 1 samples meet a zero pivot and fail, and a
// high degree over many samples is ill-conditioned and solved regardless.
TArray LeastSquaresCoefficients(const TArray& y, std::size_t n, int m);

// The polynomial c and its derivative at x = 0 .. n-1, into values and
// derivs (resized to n). Powers of k are formed by repeated multiplication;
// terms are added in increasing degree.
void PolynomialAtSamples(const TArray& c, std::size_t n, TArray& values, TArray& derivs);
