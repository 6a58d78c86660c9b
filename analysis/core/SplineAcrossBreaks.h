#pragma once
#include "SeriesBreaks.h"
#include "Spline.h"
#include "TArray.h"
#include <cstddef>

// A spline through the values present of a series with breaks, sampled in
// the layout of the whole series: 50 points to each interval between
// neighbouring positions (SplinePointCount(n)), as a spline over a series
// without breaks is. An interval between two values present takes the
// spline's 50 points spread over its span (SampleSplineOverTimesInto); an
// interval with a break at either end is a break, all but its right end
// when that is a value present, which keeps the spline's point there. So
// neither the curve nor its derivative is drawn across a gap, though the
// spline was fitted over the values on both sides.
//
// `pieces` are the spline's over present.at (SplineOverTimes,
// SmoothingSplinePieces); values and derivs are filled with the points and
// the derivatives per unit of present.at. Returns the extremes of the
// points drawn. Fails with Failure on a floating-point failure.
SplineSampleExtremes SampleSplineAcrossBreaks(const SplineCoefficients& pieces, const PresentValues& present,
                                              std::size_t n, TArray& values, TArray& derivs);
