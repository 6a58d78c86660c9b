#include "DelimitedRecords.h"
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
bool isSpace(char c) noexcept
{
    return c == ' ' || c == '\t';
}
}

bool DelimitedRecords::take(QUtf8StringView line, QUtf8StringView lineBreak)
{
    // Most lines hold no quote: their fields are views of the line itself.
    const bool quote = !line.isEmpty() && std::memchr(line.data(), '"', static_cast<std::size_t>(line.size()));
    if (state_ != State::Quoted && !quote) {
        splitPlain(line);
        return true;
    }
    if (state_ != State::Quoted) {
        texts_.clear();
        ends_.clear();
        quoted_.clear();
        count_ = 0;
        state_ = State::FieldStart;
    }
    splitQuoted(line);
    if (state_ == State::Quoted) {
        if (keeping())
            texts_.append(lineBreak.data(), lineBreak.size());  // the break inside the field
        return false;
    }
    endRecord();
    return true;
}

void DelimitedRecords::splitPlain(QUtf8StringView line)
{
    fields_.clear();
    quoted_.clear();
    count_ = 0;
    const char* c = line.data();
    const char* const end = c + line.size();
    if (delimiter_ == ' ') {
        while (true) {
            while (c < end && isSpace(*c))
                ++c;
            if (c == end)
                return;
            const char* start = c;
            while (c < end && !isSpace(*c))
                ++c;
            addPlain(start, c);
        }
    }
    const char* start = c;
#ifdef __SSE2__
    // Fields of a logger's file are a few bytes each: the delimiters of
    // sixteen bytes are found at once.
    const __m128i delimiters = _mm_set1_epi8(delimiter_);
    for (; end - c >= 16; c += 16) {
        auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)), delimiters)));
        while (hits != 0) {
            const char* hit = c + __builtin_ctz(hits);
            addPlain(start, hit);
            start = hit + 1;
            hits &= hits - 1;
        }
    }
#endif
    for (; c < end; ++c)
        if (*c == delimiter_) {
            addPlain(start, c);
            start = c + 1;
        }
    addPlain(start, end);
}

void DelimitedRecords::endField()
{
    ++count_;
    if (keeping()) {
        ends_.push_back(texts_.size());
        quoted_.push_back(fieldQuoted_);
    }
    fieldQuoted_ = false;
}

void DelimitedRecords::takeUnquoted(char c)
{
    const bool spaces = delimiter_ == ' ';
    if (spaces ? isSpace(c) : c == delimiter_) {
        endField();
        state_ = spaces ? State::Gap : State::FieldStart;
        return;
    }
    if (keeping())
        texts_.append(c);
    state_ = State::Unquoted;
}

void DelimitedRecords::splitQuoted(QUtf8StringView line)
{
    for (const char c : line) {
        switch (state_) {
        case State::Gap:
            if (isSpace(c))
                break;
            state_ = State::FieldStart;
            [[fallthrough]];
        case State::FieldStart:
            if (delimiter_ == ' ' && isSpace(c) && ends_.empty() && texts_.isEmpty())
                break;  // spaces that open the line
            if (c == '"') {
                fieldQuoted_ = true;
                state_ = State::Quoted;
            } else
                takeUnquoted(c);
            break;
        case State::Unquoted: takeUnquoted(c); break;
        case State::Quoted:
            if (c == '"')
                state_ = State::QuoteInQuoted;
            else if (keeping())
                texts_.append(c);
            break;
        case State::QuoteInQuoted:
            // A doubled quote is one quote; anything else closes the
            // quoted part, and text after it goes on unquoted.
            if (c == '"') {
                if (keeping())
                    texts_.append('"');
                state_ = State::Quoted;
            } else
                takeUnquoted(c);
            break;
        }
    }
}

void DelimitedRecords::endRecord()
{
    // The last field ends with the line; with runs of spaces, spaces at the
    // end of the line open none.
    if (!(delimiter_ == ' ' && state_ == State::Gap))
        endField();
    state_ = State::FieldStart;
    fields_.clear();
    qsizetype start = 0;
    for (const qsizetype end : ends_) {
        fields_.emplace_back(texts_.constData() + start, end - start);
        start = end;
    }
}
