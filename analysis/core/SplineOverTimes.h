#pragma once
#include "Spline.h"
#include "TArray.h"
#include <cstddef>

// The natural cubic spline through (t[k], y[k]), k = 0 .. n-1, over the
// times of a time column rather than the sample index: its knots stand at
// the times, and its derivative is per unit of that time. On evenly spaced
// times it is the spline over the samples, scaled to the step.

// The pieces, expanded about their right knots t[i] (SetSystem3DWithSteps).
// t must rise strictly over its first n values. Fails as SetSystem3D does.
SplineCoefficients SplineOverTimes(const TArray& y, const TArray& t, std::size_t n);

// Samples the spline as SampleSplineInto does, the 50 points of interval i
// spread evenly over t[i-1] .. t[i] (point j at t[i-1] + 0.02 j (t[i] -
// t[i-1]), the last one the knot itself): values and derivatives per unit
// of time into values[0 .. count) and derivs[0 .. count), count =
// SplinePointCount(n). Leaves the floating-point flags for the caller.
SplineSampleExtremes SampleSplineOverTimesInto(const SplineCoefficients& spline, const TArray& t, std::size_t n,
                                               double* values, double* derivs);

// As SplineSamplesStayFinite, for pieces that span |t[i] - t[i-1]|: no
// sample can overflow, so sampling may overwrite the previous samples.
bool SplineOverTimesSamplesStayFinite(const SplineCoefficients& spline, const TArray& t, std::size_t n);
