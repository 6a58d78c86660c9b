/*
 * Maps pixel coordinates to axis values along a straight line that is fixed at construction. The
 * constructor checks the marks, then keeps the first mark and the slope with values already in
 * log10 on a logarithmic axis; valueAt evaluates that line and undoes the logarithm.
 */
#include "AxisCalibration.h"
#include "Failure.h"
#include <cmath>

namespace {

double scaled(double value, AxisScale scale)
{
    return scale == AxisScale::Logarithmic ? std::log10(value) : value;
}

}

AxisCalibration::AxisCalibration(AxisMark first, AxisMark second, AxisScale scale, const QString& axisName)
    : first_(first), slope_(0), scale_(scale)
{
    if (first.pixel == second.pixel)
        throw Failure(QStringLiteral("The two marks of the %1 axis stand at the same place; mark two different points")
                          .arg(axisName));
    if (first.value == second.value)
        throw Failure(QStringLiteral("The two marks of the %1 axis have the same value; give two different values")
                          .arg(axisName));
    if (scale == AxisScale::Logarithmic && (first.value <= 0 || second.value <= 0))
        throw Failure(QStringLiteral("A logarithmic %1 axis needs values above 0").arg(axisName));
    first_.value = scaled(first.value, scale);
    // Logarithmic marks 100=1 and 300=100 give (2 - 0) / 200 = 0.01 a pixel, so pixel 200 reads
    // 10^1 = 10.
    slope_ = (scaled(second.value, scale) - first_.value) / (second.pixel - first.pixel);
}

double AxisCalibration::valueAt(double pixel) const
{
    const double value = first_.value + (pixel - first_.pixel) * slope_;
    return scale_ == AxisScale::Logarithmic ? std::pow(10.0, value) : value;
}
