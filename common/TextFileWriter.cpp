#include "TextFileWriter.h"
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Encoded lines are handed to the file in pieces of this size, so that a
// large table needs no second copy of itself in memory.
constexpr qsizetype kChunk = 1 << 16;

#ifdef __SSE2__
bool allAscii(__m128i units) noexcept
{
    const __m128i high = _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
}
#endif

// Copies the leading ASCII characters as bytes; `c` stops at the first
// other character or at `end`. Where the processor allows, eight or four at
// a time, the last block overlapping the one before, so that the short
// texts of table cells take no loop over their characters.
char* copyAscii(const char16_t*& c, const char16_t* end, char* out) noexcept
{
#ifdef __SSE2__
    const qsizetype n = end - c;
    if (n >= 8) {
        for (qsizetype i = 0;; i += 8) {
            const qsizetype at = std::min(i, n - 8);
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + at));
            if (!allAscii(units)) {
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
}

TextFileWriter::TextFileWriter(const QString& path)
    : file_(path), chunk_(kChunk, Qt::Uninitialized), out_(chunk_.data())
{
}

void TextFileWriter::writeLine(QStringView line)
{
    // At most 3 bytes for each UTF-16 unit (a surrogate pair: 4 for 2).
    const qsizetype needed = 3 * line.size() + 2;
    if (chunkEnd() - out_ < needed) {
        flush();
        if (chunk_.size() < needed) {
            chunk_.resize(needed);
            out_ = chunk_.data();
        }
    }
    // Cells are mostly ASCII: those characters are their own bytes, and the
    // encoder takes over from the first one that is not.
    const char16_t* c = line.utf16();
    const char16_t* const end = c + line.size();
    char* out = copyAscii(c, end, out_);
    if (c < end)
        out = utf8_.appendToBuffer(out, QStringView(c, end));
    out[0] = '\r';
    out[1] = '\n';
    out_ = out + 2;
}

void TextFileWriter::commit()
{
    flush();
    file_.commit();
}

void TextFileWriter::flush()
{
    file_.write(chunk_.constData(), out_ - chunk_.constData());
    out_ = chunk_.data();
}
