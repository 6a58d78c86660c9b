#pragma once
#include "SplinePoints.h"
#include "TArray.h"

// Every point of a spline at once, as the whole sampling once held them.
struct AllSplinePoints {
    TArray values;
    TArray derivs;

    explicit AllSplinePoints(const SplinePoints& points) : values(points.count()), derivs(points.count())
    {
        points.sample(0, points.count(), values.data(), derivs.data());
    }
};
