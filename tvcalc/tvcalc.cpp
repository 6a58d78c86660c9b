#include "tvcalc.h"
#include <algorithm>
#include <cmath>

double Maxa(const TArray& series, std::size_t count)
{
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i)
        largest = std::max(largest, std::fabs(series[i]));
    return largest;
}

double Maxm(const TArray& series, std::size_t count)
{
    if (count == 0)
        return 0;
    return *std::max_element(series.begin(), series.begin() + static_cast<std::ptrdiff_t>(count));
}

double Mina(const TArray& series, std::size_t count)
{
    if (count == 0)
        return 0;
    return *std::min_element(series.begin(), series.begin() + static_cast<std::ptrdiff_t>(count));
}

double Normir(const TArray& series, std::size_t index, double extreme)
{
    // An extreme of 0 belongs to a series of zeros: draw them on the zero line.
    const double scale = std::fabs(extreme);
    return scale == 0 ? 0.0 : series[index] / scale;
}

double NormirMM(const TArray& series, std::size_t index, double maximum, double minimum)
{
    // A constant series (maximum = minimum) is drawn along the middle line.
    const double span = maximum - minimum;
    if (!(span > 0))
        return 0.0;
    return 2.0 * (series[index] - minimum) / span - 1.0;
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
    const QChar other = decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    if (!text.contains(other) && (decimalSeparator == QLatin1Char('.') || decimalSeparator == QLatin1Char(',')))
        return text;
    QString result = text;
    result.replace(QLatin1Char('.'), decimalSeparator);
    result.replace(QLatin1Char(','), decimalSeparator);
    return result;
}
