#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>

// One column of a tabulation: the x of its points, or their values. Its
// places are all taken at once but none is written before its point is
// computed, so a Construct of millions of points starts at once and each
// page of it is first touched by the core that computes its points.
class PointColumn {
public:
    explicit PointColumn(std::size_t count)
        : values_(std::make_unique_for_overwrite<long double[]>(count))
        , count_(count)
    {
    }

    std::size_t size() const { return count_; }
    long double& operator[](std::size_t i) { return values_[i]; }
    const long double& operator[](std::size_t i) const { return values_[i]; }
    long double* begin() { return values_.get(); }
    long double* end() { return values_.get() + count_; }
    const long double* begin() const { return values_.get(); }
    const long double* end() const { return values_.get() + count_; }

    friend bool operator==(const PointColumn& a, const PointColumn& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::unique_ptr<long double[]> values_;
    std::size_t count_;
};
