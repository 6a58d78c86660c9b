#include "Tabulation.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "FloatFailures.h"
#include "InOrderBlocks.h"
#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Each point takes its x, its value and a chart point: some 50 bytes, so
// this many take about 1 GB. A count above it is refused before anything is
// allocated, rather than left to the system's memory overcommit.
constexpr long double kMostPoints = 20'000'000;

std::size_t pointCount(const TabulationInterval& interval, long double step)
{
    const long double width = Checked(std::fabs(interval.end - interval.start));
    const long double steps = CheckedQuotient(width, step);
    if (steps >= kMostPoints)
        throw Failure(QStringLiteral("Out of memory"));
    return static_cast<std::size_t>(std::trunc(steps)) + 1;
}

// The places [first, last) of xs and values, on all usable cores, where
// place i holds point offset + i; `done` as ForEachRunInOrder sets it.
struct Points {
    const FormulaOfX& formula;
    long double start;
    long double step;
    std::size_t offset;

    void evaluate(std::size_t first, std::size_t last, std::span<long double> xs, std::span<long double> values,
                  std::size_t& done) const
    {
        ForEachRunInOrder(first, last, done, [&](std::size_t from, std::size_t to, std::size_t& at) {
            for (std::size_t i = from; i < to; ++i)
                xs[i] = static_cast<long double>(offset + i) * step + start;
            formula.AtEach(xs.first(to), values.first(to), at);
        });
    }
};

}

TabulationInterval ReadInterval(const QString& startText, const QString& endText, QChar userSeparator)
{
    const long double end = FieldNumber(endText, userSeparator);
    const long double start = FieldNumber(startText, userSeparator);
    if (start > end)
        return {end, start, true};
    return {start, end, false};
}

QString InvalidStepMessage()
{
    return QStringLiteral("Неверный шаг");
}

bool StepFits(long double step, const TabulationInterval& interval)
{
    return !(step > std::fabs(interval.end - interval.start) || step < 0);
}

Tabulation::Tabulation(const FormulaOfX& formula, const TabulationInterval& interval, long double step)
    : plotStart(interval.start),
      plotEnd(interval.end),
      plotStep(step),
      plotX(pointCount(interval, step)),
      plotY(plotX.size()),
      formula_(formula)
{
}

void Tabulation::EvaluateNext(std::size_t count)
{
    const std::size_t to = done_ + std::min(count, plotX.size() - done_);
    Points{formula_, plotStart, plotStep, 0}.evaluate(done_, to, plotX, plotY, done_);
}

TabulationStretches::TabulationStretches(const FormulaOfX& formula, const TabulationInterval& interval,
                                         long double step)
    : formula_(formula), start_(interval.start), step_(step), count_(pointCount(interval, step))
{
}

void TabulationStretches::Evaluate(std::size_t first, std::span<long double> xs, std::span<long double> values) const
{
    const std::size_t n = std::min({xs.size(), values.size(), count_ - std::min(first, count_)});
    std::size_t done = 0;
    Points{formula_, start_, step_, first}.evaluate(0, n, xs, values, done);
}
