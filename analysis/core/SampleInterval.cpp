#include "SampleInterval.h"
#include <cmath>

namespace {
constexpr double kLongest = 366.0 * 86'400;
constexpr int kSplinePointsPerSample = 50;
}

QString SampleIntervalText(double seconds)
{
    const QString shorter = QString::number(seconds, 'g', 15);
    return shorter.toDouble() == seconds ? shorter : QString::number(seconds, 'g', 17);
}

std::optional<double> SampleIntervalFromText(const QString& text)
{
    bool ok = false;
    const double seconds = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kLongest)
        return std::nullopt;
    return seconds;
}

long long WholeSecondsAt(long long point, bool splinePoint, double secondsPerSample)
{
    if (secondsPerSample == kDefaultSecondsPerSample)
        return splinePoint ? point / 100 : point / 2;
    const double samples =
        splinePoint ? static_cast<double>(point) / kSplinePointsPerSample : static_cast<double>(point);
    // A hair above the product, so that a time of whole seconds that
    // rounding puts a hair below is not shown a second short.
    return static_cast<long long>(std::floor(samples * secondsPerSample * (1 + 1e-12)));
}
