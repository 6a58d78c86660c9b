#include "Utf8Text.h"
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

#ifdef __SSE2__
bool allAscii(__m128i units) noexcept
{
    // A unit is ASCII when its upper nine bits are zero: 0x0041 passes, 0x0080 and 0x0410 do not.
    const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
}
#endif

// Copies the leading ASCII characters as bytes; `c` stops at the first
// other character or at `end`. Eight or four at a time, the last block
// overlapping the one before, so that short texts take no loop.
char* copyAscii(const char16_t*& c, const char16_t* end, char* out) noexcept
{
#ifdef __SSE2__
    const qsizetype n = end - c;
    if (n >= 8) {
        for (qsizetype i = 0;; i += 8) {
            // The last block is moved back to end with the text: for n = 10 the blocks start at 0
            // and 2, and characters 2 to 7 are written twice with the same bytes.
            const qsizetype at = std::min(i, n - 8);
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + at));
            if (!allAscii(units)) {
                // Everything before i is already copied, so the plain loop below goes on from
                // there and finds the exact character to stop at.
                c += i;
                out += i;
                break;
            }
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(units, units));
            if (at == n - 8) {
                c = end;
                return out + n;
            }
        }
    } else if (n >= 4) {
        // For four to seven characters the first four and the last four cover the text: with n = 5
        // they are 0 to 3 and 1 to 4. If either holds another character nothing is written here
        // and the plain loop starts from the beginning.
        const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c));
        const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(end - 4));
        if (allAscii(_mm_or_si128(head, tail))) {
            const int headBytes = _mm_cvtsi128_si32(_mm_packus_epi16(head, head));
            const int tailBytes = _mm_cvtsi128_si32(_mm_packus_epi16(tail, tail));
            std::memcpy(out, &headBytes, 4);
            std::memcpy(out + n - 4, &tailBytes, 4);
            c = end;
            return out + n;
        }
    }
#endif
    for (; c < end && *c < 0x80; ++c)
        *out++ = static_cast<char>(*c);
    return out;
}

// Widens ASCII bytes into UTF-16 units, sixteen at a time where it can.
void widenAscii(const char* in, qsizetype n, char16_t* out) noexcept
{
    qsizetype i = 0;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
    }
#endif
    for (; i < n; ++i)
        out[i] = static_cast<unsigned char>(in[i]);
}

}

char* AppendUtf8(char* out, QStringView text)
{
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    out = copyAscii(c, end, out);
    if (c == end)
        return out;
    // From the first non-ASCII character on, the encoder takes all the rest, later ASCII included.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return utf8.appendToBuffer(out, QStringView(c, end));
}

bool IsAscii(QUtf8StringView bytes) noexcept
{
    const char* c = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#ifdef __SSE2__
    for (; i + 16 <= n; i += 16)
        if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i))) != 0)
            return false;
#endif
    for (; i < n; ++i)
        if (static_cast<unsigned char>(c[i]) >= 0x80)
            return false;
    return true;
}

QStringView DecodeUtf8(QUtf8StringView bytes, QString& buffer)
{
    if (!IsAscii(bytes)) {
        buffer = QString::fromUtf8(bytes.data(), bytes.size());
        return buffer;
    }
    buffer.resize(bytes.size());
    widenAscii(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(buffer.data()));
    return buffer;
}

bool Utf8Check::take(const char* bytes, qsizetype size) noexcept
{
    const auto* c = reinterpret_cast<const unsigned char*>(bytes);
    const auto* const end = c + size;
    while (valid_ && c < end) {
        // Inside a sequence only the first continuation byte can have a narrowed range; once it
        // passes, the range returns to 80..BF for those after it. As needed_, low_ and high_ are
        // members, E2 82 at the end of one piece is completed by AC at the start of the next.
        if (needed_ > 0) {
            if (*c < low_ || *c > high_)
                return valid_ = false;
            low_ = 0x80;
            high_ = 0xBF;
            --needed_;
            ++c;
            continue;
        }
#ifdef __SSE2__
        // Runs of ASCII, the bulk of any table file, sixteen bytes at a time.
        while (end - c >= 16 && _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c))) == 0)
            c += 16;
        // The blocks may have used up the piece exactly, and reading a lead byte then would pass
        // its end.
        if (c == end)
            break;
#endif
        const unsigned char lead = *c++;
        if (lead < 0x80)
            continue;
        // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. They fall to
        // the last branch, as do stray continuation bytes (80..BF) and F5..FF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed_ = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed_ = 2;
            if (lead == 0xE0)
                low_ = 0xA0;  // no overlong forms
            else if (lead == 0xED)
                high_ = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed_ = 3;
            if (lead == 0xF0)
                low_ = 0x90;
            else if (lead == 0xF4)
                high_ = 0x8F;  // nothing beyond U+10FFFF
        } else {
            valid_ = false;
        }
    }
    return valid_;
}

bool IsValidUtf8(QUtf8StringView bytes) noexcept
{
    Utf8Check check;
    check.take(bytes.data(), bytes.size());
    // A text ending in E2 82 gets through take() but fails here, with one byte still due.
    return check.complete();
}

bool HoldsLineBreak(QUtf8StringView text) noexcept
{
    const auto size = static_cast<std::size_t>(text.size());
    if (size == 0)  // an empty text may have no bytes behind it
        return false;
    return std::memchr(text.data(), '\n', size) || std::memchr(text.data(), '\r', size);
}
