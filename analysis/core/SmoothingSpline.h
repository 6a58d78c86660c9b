#pragma once
#include "Spline.h"
#include "TArray.h"
#include <cstddef>

// The cubic smoothing spline of a series over its times: of all curves s,
// the one that minimises
//     sum_i (y_i - s(t_i))^2 + lambda * integral s''(t)^2 dt,
// a natural cubic spline with a knot at every time. lambda near 0 gives the
// interpolating natural spline, lambda growing without bound the straight
// least-squares line.
//
// It is found in Reinsch's form: with h_i = t_{i+1} - t_i, Q the n x (n-2)
// matrix of second divided differences and R the (n-2) x (n-2) tridiagonal
// matrix of the steps, the second derivatives gamma at the inner knots
// solve the five-band system (R + lambda Q'Q) gamma = Q'y, and the curve's
// values at the knots are g = y - lambda Q gamma. One factorisation of the
// band gives the curve; the central band of its inverse (Hutchinson and
// de Hoog's recursion) gives the trace of the smoother, and so the
// generalised cross-validation score; nothing takes more than O(n) time or
// memory.
//
// The strength of the smoothing is kept free of the unit of time: strength
// = log10(lambda / h^3), h the mean step. At strength 0 the curve follows
// features of about a sample step; each step of 4 in the strength widens
// what it smooths away about tenfold.

// A smoothing spline at its knots: the curve's values and second
// derivatives (0 at both ends, the natural end conditions) at every time,
// and the lambda it was made with.
struct SmoothingSplineFit {
    TArray values;
    TArray curvatures;
    double lambda = 0;
};

// The fewest values a smoothing spline is made for: below three there is
// nothing to smooth, the curve is the line through the values.
inline constexpr std::size_t kSmoothingSplineMinValues = 3;

// lambda for a strength over the times t[0 .. n-1], and back.
double SmoothingLambda(const TArray& t, std::size_t n, double strength);
double SmoothingStrength(const TArray& t, std::size_t n, double lambda);

// The strengths the automatic choice searches, and a manual strength may
// take: from a curve that keeps the noise to one that is the straight line
// for any length of series.
inline constexpr double kLowestSmoothingStrength = -4;
inline constexpr double kHighestSmoothingStrength = 16;

// The generalised cross-validation score n * RSS / (n - df)^2 of the
// smoothing spline at lambda, df the trace of the smoother.
struct SmoothingSplineScore {
    double gcv = 0;
    double residualSquares = 0;
    double degreesOfFreedom = 0;
};

// The smoothing spline of (t[i], y[i]), i = 0 .. n-1, at lambda (> 0). The
// times must rise strictly. Fails with Failure for fewer than three values,
// for times that do not rise and on a floating-point failure.
SmoothingSplineFit SmoothingSplineAt(const TArray& t, const TArray& y, std::size_t n, double lambda);

// Its score, from the same factorisation.
SmoothingSplineScore SmoothingSplineScoreAt(const TArray& t, const TArray& y, std::size_t n, double lambda);

// The smoothing spline whose lambda minimises the generalised
// cross-validation score over the strengths kLowest .. kHighest: a coarse
// search over the whole range, refined around its best to a thousandth of
// a strength step. Fails as SmoothingSplineAt does.
SmoothingSplineFit AutomaticSmoothingSpline(const TArray& t, const TArray& y, std::size_t n);

// The fit as the pieces of Spline.h: element i (1 .. n-1) is the piece
// between times i-1 and i, expanded about its right time,
//     S_i(u) = A + B*s + C*s^2 + D*s^3,  s = u - t[i],
// so that with the times 0, 1, .. n-1 the pieces are drawn, sampled and
// evaluated (F3, F3p) as the natural spline's are.
SplineCoefficients SmoothingSplinePieces(const SmoothingSplineFit& fit, const TArray& t, std::size_t n);
