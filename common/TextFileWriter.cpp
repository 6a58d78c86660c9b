#include "TextFileWriter.h"
#include "Utf8Text.h"
#include <cstring>

namespace {
// Encoded lines are handed to the file in pieces of this size, so that a
// large table needs no second copy of itself in memory.
constexpr qsizetype kChunk = 1 << 16;
}

TextFileWriter::TextFileWriter(const QString& path)
    : file_(path), chunk_(kChunk, Qt::Uninitialized), out_(chunk_.data())
{
}

char* TextFileWriter::room(qsizetype bytes)
{
    const qsizetype needed = bytes + 2;  // and the CR LF
    if (chunkEnd() - out_ < needed) {
        flush();
        if (chunk_.size() < needed) {
            chunk_.resize(needed);
            out_ = chunk_.data();
        }
    }
    return out_;
}

void TextFileWriter::endLine(char* end)
{
    end[0] = '\r';
    end[1] = '\n';
    out_ = end + 2;
}

void TextFileWriter::writeLine(QStringView line)
{
    endLine(AppendUtf8(room(MaxUtf8Size(line.size())), line));
}

void TextFileWriter::writeLine(QUtf8StringView line)
{
    char* out = room(line.size());
    // An empty line may come with no bytes at all behind it.
    if (!line.isEmpty())
        std::memcpy(out, line.data(), static_cast<std::size_t>(line.size()));
    endLine(out + line.size());
}

void TextFileWriter::writeLines(QUtf8StringView lines)
{
    flush();
    file_.write(lines.data(), lines.size());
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
