#pragma once
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

// Conversions between the UTF-16 texts of Qt and the UTF-8 bytes in which
// the table keeps its cells and the files carry them. Cells are mostly
// ASCII, whose characters are their own bytes: those go without a loop over
// their characters where the processor allows.

// The most bytes the UTF-8 form of a text of `units` UTF-16 units takes.
constexpr qsizetype MaxUtf8Size(qsizetype units) noexcept
{
    return 3 * units;
}

// Writes the UTF-8 form of the text at `out`, which has room for
// MaxUtf8Size(text.size()) bytes; returns the end of what was written. An
// unpaired surrogate, which no file's text holds, becomes U+FFFD.
char* AppendUtf8(char* out, QStringView text);

// The text of the UTF-8 bytes, decoded into `buffer` (whose room is kept
// from call to call, so that reading cell after cell allocates nothing);
// the view is valid while the buffer is unchanged.
QStringView DecodeUtf8(QUtf8StringView bytes, QString& buffer);

// Whether every byte is ASCII.
bool IsAscii(QUtf8StringView bytes) noexcept;

// Whether the text holds a CR or an LF (a cell that would break its line).
bool HoldsLineBreak(QUtf8StringView text) noexcept;

// Tells whether bytes handed over piece by piece, split anywhere, are valid
// UTF-8 as a whole (no overlong forms, no surrogates, nothing beyond
// U+10FFFF, no sequence cut off at the end).
class Utf8Check {
public:
    // False from the first invalid byte on.
    bool take(const char* bytes, qsizetype size) noexcept;
    // Whether all bytes taken were valid and the last sequence is complete.
    bool complete() const noexcept { return valid_ && needed_ == 0; }

private:
    bool valid_ = true;
    int needed_ = 0;                          // continuation bytes still due
    unsigned char low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

// Whether the bytes are valid UTF-8.
bool IsValidUtf8(QUtf8StringView bytes) noexcept;
