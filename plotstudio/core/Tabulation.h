#pragma once
#include "FormulaOfX.h"
#include "PointColumn.h"
#include <QString>
#include <cstddef>
#include <span>

// The interval of a Construct as its fields give it: the end is read first,
// then the start; a start above the end is exchanged with it.
struct TabulationInterval {
    long double start = 0;
    long double end = 0;
    bool exchanged = false;
};
TabulationInterval ReadInterval(const QString& startText, const QString& endText, QChar userSeparator);

// The caption of the information box for a step that is negative or wider
// than the interval.
QString InvalidStepMessage();

// Whether the step passes the step check (a step of 0 does).
bool StepFits(long double step, const TabulationInterval& interval);

// The points of one Construct: x[i] = i * step + start, computed from i (not
// by adding the step up), and the formula's value at each, done in order.
// There are (integer part of |end - start| / step) + 1 points: a step of 0
// fails with "Floating point division by zero" (or "Invalid floating point
// operation" on an empty interval), and a count beyond what memory holds
// with "Out of memory", before any point is computed.
class Tabulation {
public:
    Tabulation(const FormulaOfX& formula, const TabulationInterval& interval, long double step);

    std::size_t count() const { return plotX.size(); }
    std::size_t done() const { return done_; }
    bool finished() const { return done_ == plotX.size(); }

    // Computes the next `count` points (at most the points left) on all
    // usable cores, in blocks each gone through in order. The outcome is that
    // of one point after another: a failure of the formula leaves the
    // failing point and those after it undone, and is rethrown.
    void EvaluateNext(std::size_t count = 1);

    long double plotStart;
    long double plotEnd;
    long double plotStep;
    PointColumn plotX;
    PointColumn plotY;

private:
    FormulaOfX formula_;
    std::size_t done_ = 0;
};

// The same points a stretch at a time into the caller's room, for writing
// them out as they come (the batch mode): the same count and failures, but
// no more than a stretch is ever held.
class TabulationStretches {
public:
    TabulationStretches(const FormulaOfX& formula, const TabulationInterval& interval, long double step);

    std::size_t count() const { return count_; }

    // Computes the points from `first` on into xs and values, as many as
    // they have room for, on all usable cores; a failure is rethrown.
    void Evaluate(std::size_t first, std::span<long double> xs, std::span<long double> values) const;

private:
    FormulaOfX formula_;
    long double start_;
    long double step_;
    std::size_t count_;
};
