#include "tvcalc.h"
#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {
#ifdef __SSE2__
// A mask of two bits for each of the eight characters that cleaning changes.
int changeMask(__m128i units, QChar decimalSeparator) noexcept
{
    const __m128i marks =
        _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('.')), _mm_cmpeq_epi16(units, _mm_set1_epi16(',')));
    const __m128i separator = _mm_set1_epi16(static_cast<short>(decimalSeparator.unicode()));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(' ')),
                                      _mm_andnot_si128(_mm_cmpeq_epi16(units, separator), marks));
    return _mm_movemask_epi8(hits);
}
#endif

// The first character that cleaning changes: a space, or a decimal mark that
// is not the separator already. This runs once for every cell of a table:
// where the processor allows, eight or four characters at a time, the last
// block overlapping the one before, so that short cells take no loop.
const QChar* firstChange(const QChar* c, const QChar* end, QChar decimalSeparator) noexcept
{
#ifdef __SSE2__
    const qsizetype n = end - c;
    if (n >= 8) {
        for (qsizetype i = 0;; i += 8) {
            const qsizetype at = std::min(i, n - 8);
            const int mask = changeMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c + at)), decimalSeparator);
            if (mask != 0)
                return c + at + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
            if (at == n - 8)
                return end;
        }
    }
    if (n >= 4) {
        for (const QChar* at : {c, end - 4}) {
            const int mask = changeMask(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), decimalSeparator) & 0xFF;
            if (mask != 0)
                return at + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        }
        return end;
    }
#endif
    return std::find_if(c, end, [decimalSeparator](QChar x) {
        return x == QLatin1Char(' ') || (x != decimalSeparator && (x == QLatin1Char('.') || x == QLatin1Char(',')));
    });
}
}

QStringView CleanNumberText(QStringView text, QChar decimalSeparator, QString& buffer)
{
    const QChar* const end = text.end();
    const QChar* first = firstChange(text.begin(), end, decimalSeparator);
    if (first == end)
        return text;

    buffer.resize(text.size());
    QChar* out = std::copy(text.begin(), first, buffer.data());
    for (; first != end; ++first) {
        if (*first == QLatin1Char(' '))
            continue;
        *out++ = *first == QLatin1Char('.') || *first == QLatin1Char(',') ? decimalSeparator : *first;
    }
    return QStringView(buffer.constData(), out);
}
