/*
 * Turns picture coordinates into axis values along the straight line through two marks, working on
 * base-10 logarithms when the axis is logarithmic. The constructor throws Failure for unusable
 * marks and keeps the first mark, its value already scaled, with the slope; valueAt needs just
 * these and undoes the logarithm last.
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
    : first_(first), slope_(0), scale_(scale), axisName_(axisName)
{
    if (!std::isfinite(first.value) || !std::isfinite(second.value))
        throw Failure(QStringLiteral("A mark of the %1 axis has a value beyond the numbers a calculation holds "
                                     "(about 1.8e308 either way); give a smaller value")
                          .arg(axisName));
    if (first.pixel == second.pixel)
        throw Failure(QStringLiteral("The two marks of the %1 axis stand at the same place; mark two different points")
                          .arg(axisName));
    if (first.value == second.value)
        throw Failure(QStringLiteral("The two marks of the %1 axis have the same value; give two different values")
                          .arg(axisName));
    // Has to precede the calls of scaled below: log10 gives minus infinity for 0 and NaN for a
    // negative value.
    if (scale == AxisScale::Logarithmic && (first.value <= 0 || second.value <= 0))
        throw Failure(QStringLiteral("A logarithmic %1 axis needs values above 0").arg(axisName));
    first_.value = scaled(first.value, scale);
    slope_ = (scaled(second.value, scale) - first_.value) / (second.pixel - first.pixel);
    // Finite marks can still overflow: 1e308 and -1e308 differ by more than a double holds.
    if (!std::isfinite(slope_))
        throw Failure(QStringLiteral("The values of the %1 axis' marks lie too far apart to calculate with; "
                                     "give values nearer each other")
                          .arg(axisName));
}

double AxisCalibration::valueAt(double pixel) const
{
    // With logarithmic marks 0=1 and 100=1000 the slope is 0.03, so pixel 50 gives 1.5 here and
    // 10^1.5, about 31.6, as the result.
    const double value = first_.value + (pixel - first_.pixel) * slope_;
    const double result = scale_ == AxisScale::Logarithmic ? std::pow(10.0, value) : value;
    if (!std::isfinite(result))
        throw Failure(QStringLiteral("At pixel %1 the %2 axis gives a value beyond the numbers a calculation holds "
                                     "(about 1.8e308 either way); give the marks smaller values")
                          .arg(pixel)
                          .arg(axisName_));
    return result;
}
