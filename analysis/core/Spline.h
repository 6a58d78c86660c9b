#pragma once
#include "TArray.h"
#include <cstddef>

// Natural cubic spline through (k, y[k]), k = 0 .. n-1, with unit steps
// between the knots, and its sampling at 50 points per interval.

// Element i (1 .. n-1) of each array describes the piece between knots i-1
// and i, expanded about its right knot:
//   S_i(u) = coefA[i] + coefB[i]*s + coefC[i]*s^2 + coefD[i]*s^3,  s = u - i.
// Element 0 of coefA, coefB, coefD is unused (0); coefC[0] = coefC[n-1] = 0
// are the natural end conditions (no curvature at either end).
struct SplineCoefficients {
    TArray coefA;
    TArray coefB;
    TArray coefC;
    TArray coefD;
};

// Points per interval between two neighbouring knots.
inline constexpr int kSplinePointsPerInterval = 50;

// Solves a tridiagonal system in place for the equations 1 .. nn-1, where
// nn is the arrays' common length minus one: a is the sub-diagonal, b the
// diagonal (overwritten), c the super-diagonal, d the right-hand side on
// entry and the solution on exit. The unknowns d[0] and d[nn] are taken as
// 0 and left out. No pivoting and no test for a zero diagonal: a system
// without unknowns (nn = 1) divides 0 by 0. Arrays shorter than two
// elements fail with Failure.
void System_3D(const TArray& a, TArray& b, const TArray& c, TArray& d);

// Sets up the system for the quadratic coefficients of the spline through
// y[0 .. n-1], solves it with System_3D and returns the four coefficient
// arrays of n elements each. Fails with Failure for fewer than two values
// (no spline exists through one point), for two values (invalid operation:
// the system has no unknown) and on any floating-point failure.
SplineCoefficients SetSystem3D(const TArray& y, std::size_t n);
// The same for knots at any rising abscissae: h[i] (i = 1 .. n-1) is the
// signed step x[i-1] - x[i] from a piece's right knot to its left one, and
// the pieces are expanded about their right knots, s = u - x[i]. With every
// step -1 this is SetSystem3D.
SplineCoefficients SetSystem3DWithSteps(const TArray& y, const TArray& h, std::size_t n);

// Value and derivative of piece i (1 .. n-1) at abscissa u.
double F3(const SplineCoefficients& spline, std::size_t i, double u);
double F3p(const SplineCoefficients& spline, std::size_t i, double u);

// The number of points of the spline through n values, 50 * (n - 1).
// Fails with Failure when the views could not count them: more than
// kMaxSplinePoints (the largest int).
int SplinePointCount(std::size_t n);
inline constexpr int kMaxSplinePoints = 2147483647;
// The same for a view that holds every point in memory at once (two
// doubles each, and again as much in a chart): fails, before anything is
// allocated, above kMaxHeldSplinePoints.
int HeldSplinePointCount(std::size_t n);
inline constexpr int kMaxHeldSplinePoints = 1 << 24;

// Samples the spline through n knots at u = (p + 1) / 50, p = 0 .. 50*(n-1)-1
// (each interval's inner points and its right knot; knot 0 is not sampled):
// values[p] = F3(i, u), derivs[p] = F3p(i, u) with i the interval holding u.
// Both arrays are resized to HeldSplinePointCount(n). Fails with Failure on
// a floating-point failure.
void SampleSpline(const SplineCoefficients& spline, std::size_t n, TArray& values, TArray& derivs);

// The largest magnitudes of the sampled values and derivatives, as Maxa
// gives them.
struct SplineSampleExtremes {
    double valueMax = 0;
    double derivMax = 0;
};

// SampleSpline into values[0 .. count) and derivs[0 .. count), count =
// SplinePointCount(n), which the caller provides; returns the extremes found
// on the way. Leaves the floating-point flags for the caller to check.
SplineSampleExtremes SampleSplineInto(const SplineCoefficients& spline, std::size_t n, double* values, double* derivs);

// True when no sample of the spline can overflow: on its interval each
// piece is bounded by the sum of its coefficients' magnitudes (|s| <= 1),
// and every such bound is far below the largest double. Sampling then
// cannot fail, so it may overwrite the previous samples in place.
bool SplineSamplesStayFinite(const SplineCoefficients& spline, std::size_t n);
