#pragma once
#include "TArray.h"
#include <cstddef>
#include <memory>

class SplinePoints;

// The numbers of one series a view draws: an array of them (raw values, a
// least-squares fit), or the values or the derivatives of a spline, made
// from its pieces a stretch at a time so that a spline of millions of
// points never stands in memory whole.
class SeriesValues {
public:
    SeriesValues() = default;
    explicit SeriesValues(TArray values);
    SeriesValues(std::shared_ptr<const SplinePoints> spline, bool derivative);

    std::size_t count() const noexcept { return spline_ ? splineCount_ : array_.size(); }
    // The spline it is made from; null for an array.
    const std::shared_ptr<const SplinePoints>& spline() const noexcept { return spline_; }
    // The array; empty for a spline. It may grow (a followed raw graph).
    const TArray& array() const noexcept { return array_; }
    TArray& array() noexcept { return array_; }

    // Numbers first .. first + count - 1 into out[0 .. count); fails with
    // Failure beyond the end, and where a spline's point overflows.
    void values(std::size_t first, std::size_t count, double* out) const;
    double at(std::size_t index) const;

private:
    TArray array_;
    std::shared_ptr<const SplinePoints> spline_;
    bool derivative_ = false;
    std::size_t splineCount_ = 0;
};
