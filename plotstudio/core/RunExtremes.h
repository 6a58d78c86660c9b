#pragma once
#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <vector>

// The lowest and highest of a growing row of values over any stretch of it.
// The extremes of each run of kRun values are kept as the values come, so a
// stretch of millions of values costs its runs, and the values of the two
// runs it cuts at its ends. A value that is not a number is passed over.
class RunExtremes {
public:
    static constexpr std::size_t kRun = 64;

    struct Extremes {
        double lowest = DBL_MAX;
        double highest = -DBL_MAX;

        void take(double value)
        {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        void take(const Extremes& other)
        {
            lowest = std::min(lowest, other.lowest);
            highest = std::max(highest, other.highest);
        }
    };

    std::size_t size() const { return count_; }
    const Extremes& all() const { return all_; }

    void reserve(std::size_t count) { runs_.reserve((count + kRun - 1) / kRun); }

    void append(double value)
    {
        if (count_ % kRun == 0)
            runs_.emplace_back();
        runs_.back().take(value);
        all_.take(value);
        ++count_;
    }

    // The extremes of the values [from, to), of which valueAt(i) gives the
    // i-th appended.
    template <typename ValueAt>
    Extremes over(std::size_t from, std::size_t to, ValueAt valueAt) const
    {
        Extremes extremes;
        std::size_t i = from;
        for (; i < to && i % kRun != 0; ++i)
            extremes.take(valueAt(i));
        for (; i + kRun <= to; i += kRun)
            extremes.take(runs_[i / kRun]);
        for (; i < to; ++i)
            extremes.take(valueAt(i));
        return extremes;
    }

private:
    std::vector<Extremes> runs_;
    std::size_t count_ = 0;
    Extremes all_;
};
