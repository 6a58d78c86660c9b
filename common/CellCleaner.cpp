#include "CellCleaner.h"
#include "Utf8Text.h"
#include "tvcalc.h"
#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The first byte that cleaning changes: a space, or a decimal mark that is
// not the separator already. Sixteen bytes at a time where the processor
// allows: this runs for every cell of a column or a file.
const char* firstChange(const char* c, const char* end, char separator) noexcept
{
    // The marks that are rewritten: the other one, or both when the
    // separator is neither.
    const char mark1 = separator == '.' ? ',' : '.';
    const char mark2 = separator == ',' ? '.' : ',';
#ifdef __SSE2__
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i marks1 = _mm_set1_epi8(mark1);
    const __m128i marks2 = _mm_set1_epi8(mark2);
    for (; end - c >= 16; c += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, space),
                                          _mm_or_si128(_mm_cmpeq_epi8(bytes, marks1), _mm_cmpeq_epi8(bytes, marks2)));
        if (const int mask = _mm_movemask_epi8(hits); mask != 0)
            return c + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    return std::find_if(c, end, [&](char x) { return x == ' ' || x == mark1 || x == mark2; });
}

}

QUtf8StringView CellCleaner::clean(QUtf8StringView cell)
{
    if (separator_.unicode() >= 0x80) {
        bytes_ = CleanNumberText(DecodeUtf8(cell, text_), separator_, cleaned_).toUtf8();
        return bytes_;
    }
    const char separator = static_cast<char>(separator_.unicode());
    const char* const end = cell.data() + cell.size();
    const char* first = firstChange(cell.data(), end, separator);
    if (first == end)
        return cell;
    bytes_.resize(cell.size());
    char* out = std::copy(cell.data(), first, bytes_.data());
    for (; first != end; ++first) {
        if (*first != ' ')
            *out++ = *first == '.' || *first == ',' ? separator : *first;
    }
    return QUtf8StringView(bytes_.constData(), out - bytes_.constData());
}
