#include "TextFileWriter.h"
#include "Failure.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Encoded lines are handed to the file in pieces of this size, so that a
// large table needs no second copy of itself in memory.
constexpr qsizetype kChunk = 1 << 16;

// Copies the leading ASCII characters as bytes, eight at a time where the
// processor allows; `c` stops at the first other character or at `end`.
char* copyAscii(const char16_t*& c, const char16_t* end, char* out) noexcept
{
#ifdef __SSE2__
    for (; end - c >= 8; c += 8, out += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-0x80)), _mm_setzero_si128()))
            != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    }
#endif
    for (; c < end && *c < 0x80; ++c)
        *out++ = static_cast<char>(*c);
    return out;
}
}

TextFileWriter::TextFileWriter(const QString& path)
    : path_(path), file_(path), chunk_(kChunk, Qt::Uninitialized)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail();
    out_ = chunk_.data();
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
    char* out = out_;
    const char16_t* c = line.utf16();
    const char16_t* const end = c + line.size();
    out = copyAscii(c, end, out);
    if (c < end)
        out = utf8_.appendToBuffer(out, QStringView(c, end));
    out[0] = '\r';
    out[1] = '\n';
    out_ = out + 2;
}

void TextFileWriter::commit()
{
    flush();
    if (!file_.commit())
        fail();
}

void TextFileWriter::flush()
{
    const qsizetype used = out_ - chunk_.constData();
    if (file_.write(chunk_.constData(), used) != used)
        fail();
    out_ = chunk_.data();
}

void TextFileWriter::fail() const
{
    throw Failure(QStringLiteral("Cannot create file \"%1\". %2").arg(path_, file_.errorString()));
}
