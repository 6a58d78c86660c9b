#include "tvcalc.h"
#include <algorithm>
#include <cmath>

namespace {
// The first count elements, never past the end of the series.
auto firstElements(const TArray& series, std::size_t count)
{
    const auto end = series.begin() + static_cast<std::ptrdiff_t>(std::min(count, series.size()));
    return std::pair{series.begin(), end};
}
}

double Maxa(const TArray& series, std::size_t count)
{
    const auto [begin, end] = firstElements(series, count);
    double largest = 0;
    for (auto i = begin; i != end; ++i)
        largest = std::max(largest, std::fabs(*i));
    return largest;
}

double Maxm(const TArray& series, std::size_t count)
{
    const auto [begin, end] = firstElements(series, count);
    return begin == end ? 0.0 : *std::max_element(begin, end);
}

double Mina(const TArray& series, std::size_t count)
{
    const auto [begin, end] = firstElements(series, count);
    return begin == end ? 0.0 : *std::min_element(begin, end);
}

double Normir(const TArray& series, std::size_t index, double extreme)
{
    const double scale = std::fabs(extreme);
    return scale == 0 ? 0.0 : series[index] / scale;
}

double NormirMM(const TArray& series, std::size_t index, double maximum, double minimum)
{
    // 2 (x - min) / (max - min) - 1, with every difference taken of halves
    // (halving is exact) so that it stays finite for any finite extremes.
    const double halfSpan = maximum / 2 - minimum / 2;
    if (!(halfSpan > 0))
        return 0.0;
    return 2 * ((series[index] / 2 - minimum / 2) / halfSpan) - 1;
}

QString ProbelDel(const QString& text)
{
    if (!text.contains(QLatin1Char(' ')))
        return text;
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

QString TchkVZpt(const QString& text, QChar decimalSeparator)
{
    const bool usual = decimalSeparator == QLatin1Char('.') || decimalSeparator == QLatin1Char(',');
    const QChar other = decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    if (usual && !text.contains(other))
        return text;
    QString result = text;
    result.replace(QLatin1Char('.'), decimalSeparator);
    result.replace(QLatin1Char(','), decimalSeparator);
    return result;
}
