/*
 * Serves stretches of a series from one of two sources, picked by whether a spline is set: a copy
 * out of the array, or points sampled anew on each call.
 */
#include "SeriesValues.h"
#include "Failure.h"
#include "SplinePoints.h"
#include <algorithm>
#include <utility>

SeriesValues::SeriesValues(TArray values) : array_(std::move(values)) {}

// The count reads the member, not the moved-from parameter; this relies on spline_ being declared
// before splineCount_.
SeriesValues::SeriesValues(std::shared_ptr<const SplinePoints> spline, bool derivative)
    : spline_(std::move(spline)), derivative_(derivative), splineCount_(spline_ ? spline_->count() : 0)
{
}

void SeriesValues::values(std::size_t first, std::size_t count, double* out) const
{
    if (!spline_) {
        // Subtracting avoids the wrap-around of first + count: with size 10, first 8, count 3, 3 >
        // 2 fails.
        if (first > array_.size() || count > array_.size() - first)
            throw Failure(QStringLiteral("List index out of bounds (%1)").arg(static_cast<qulonglong>(first + count)));
        std::copy_n(array_.begin() + static_cast<std::ptrdiff_t>(first), count, out);
        return;
    }
    // The spline gives values and derivatives together; the other half goes
    // to a scratch array.
    TArray other(count);
    if (derivative_)
        spline_->sample(first, count, other.data(), out);
    else
        spline_->sample(first, count, out, other.data());
}

double SeriesValues::at(std::size_t index) const
{
    double value = 0;
    values(index, 1, &value);
    return value;
}
