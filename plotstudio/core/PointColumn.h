#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// One column of a tabulation: the x of its points, or their values. Its
// places are all taken at once but none is written before its point is
// computed, so a Construct of millions of points starts at once and each
// page of it is first touched by the core that computes its points. A long
// column is taken in large pages where the system offers them, so that
// touching it costs a fault every 2 MB rather than every 4 KB.
class PointColumn {
public:
    explicit PointColumn(std::size_t count);

    std::size_t size() const { return count_; }
    long double& operator[](std::size_t i) { return values_.get()[i]; }
    const long double& operator[](std::size_t i) const { return values_.get()[i]; }
    long double* begin() { return values_.get(); }
    long double* end() { return values_.get() + count_; }
    const long double* begin() const { return values_.get(); }
    const long double* end() const { return values_.get() + count_; }

    friend bool operator==(const PointColumn& a, const PointColumn& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    struct Free {
        void operator()(long double* values) const { std::free(values); }
    };
    std::unique_ptr<long double, Free> values_;
    std::size_t count_;
};
