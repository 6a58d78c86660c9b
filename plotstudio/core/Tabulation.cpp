#include "Tabulation.h"
#include "FieldNumber.h"
#include "Failure.h"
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
    : plotStart(interval.start)
    , plotEnd(interval.end)
    , plotStep(step)
    , plotX(pointCount(interval, step))
    , plotY(plotX.size())
    , formula_(formula)
{
}

void Tabulation::EvaluateNext(std::size_t count)
{
    const std::size_t to = done_ + std::min(count, plotX.size() - done_);
    ForEachRunInOrder(done_, to, done_, [this](std::size_t first, std::size_t last, std::size_t& at) {
        for (std::size_t i = first; i < last; ++i)
            plotX[i] = static_cast<long double>(i) * plotStep + plotStart;
        formula_.AtEach(std::span(plotX).first(last), std::span(plotY).first(last), at);
    });
}
