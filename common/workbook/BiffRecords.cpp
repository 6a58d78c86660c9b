#include "BiffRecords.h"
#include "WorkbookFailure.h"
#include <cstring>

namespace Biff {

double f64(const unsigned char* at)
{
    // Copied, since a number may start at any byte of a record and a double must not be read
    // through an unaligned pointer.
    double value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

double rkNumber(std::uint32_t rk)
{
    double value = 0;
    // Bit 1 marks an integer, bit 0 the division by 100: 0x134B has both, so 4939 >> 2 = 1234 and
    // the result is 12.34. The signed cast keeps negative integers negative.
    if (rk & 2) {
        value = static_cast<std::int32_t>(rk) >> 2;
    } else {
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 1 ? value / 100 : value;
}

// On failure neither the position nor the record changes.
bool RecordReader::next(Record& record)
{
    if (at_ + 4 > stream_.size())
        return false;
    const std::uint16_t length = u16(stream_.data() + at_ + 2);
    if (at_ + 4 + length > stream_.size())
        return false;
    record = {u16(stream_.data() + at_), stream_.subspan(at_ + 4, length), at_};
    at_ += 4 + length;
    return true;
}

std::uint16_t RecordReader::peek() const
{
    return at_ + 4 <= stream_.size() ? u16(stream_.data() + at_) : 0;
}

ContinuedData::ContinuedData(const Record& record, RecordReader& reader) : pieces_{record.data}
{
    Record more;
    // peek() looks only at the header, so next() can still refuse a CONTINUE record whose length
    // runs past the stream; the pieces then end before it.
    while (reader.peek() == kContinue && reader.next(more))
        pieces_.push_back(more.data);
}

// On failure the position stays in the last piece, so pieces_[piece_] remains valid.
bool ContinuedData::nextPiece()
{
    if (piece_ + 1 >= pieces_.size())
        return false;
    ++piece_;
    at_ = 0;
    return true;
}

bool ContinuedData::atEnd() const
{
    for (std::size_t i = piece_; i < pieces_.size(); ++i)
        if (pieces_[i].size() > (i == piece_ ? at_ : 0))
            return false;
    return true;
}

// Ending exactly at the end of a piece does not enter the next one; the following read does that.
bool ContinuedData::skip(std::size_t count)
{
    while (count > 0) {
        const std::size_t available = pieces_[piece_].size() - at_;
        const std::size_t taken = std::min(available, count);
        at_ += taken;
        count -= taken;
        if (count > 0 && !nextPiece())
            return false;
    }
    return true;
}

bool ContinuedData::byte(unsigned char& value)
{
    // A loop, because a CONTINUE record may be empty.
    while (at_ == pieces_[piece_].size())
        if (!nextPiece())
            return false;
    value = pieces_[piece_][at_++];
    return true;
}

bool ContinuedData::word(std::uint16_t& value)
{
    unsigned char low = 0, high = 0;
    if (!byte(low) || !byte(high))
        return false;
    value = static_cast<std::uint16_t>(low | high << 8);
    return true;
}

bool ContinuedData::dword(std::uint32_t& value)
{
    std::uint16_t low = 0, high = 0;
    if (!word(low) || !word(high))
        return false;
    value = low | std::uint32_t(high) << 16;
    return true;
}

bool ContinuedData::readCount(std::uint16_t& value, bool wide)
{
    unsigned char narrow = 0;
    if (wide)
        return word(value);
    if (!byte(narrow))
        return false;
    value = narrow;
    return true;
}

bool ContinuedData::unicodeText(QString& text, bool wideCount)
{
    std::uint16_t count = 0;
    unsigned char flags = 0;
    if (!readCount(count, wideCount) || !byte(flags))
        return false;
    // Both sizes stand before the characters although their data follows them, so they are kept
    // for the skip at the end.
    std::uint16_t runs = 0;
    std::uint32_t phonetic = 0;
    if ((flags & 0x08) && !word(runs))
        return false;
    if ((flags & 0x04) && !dword(phonetic))
        return false;
    bool wide = flags & 1;
    text.clear();
    text.reserve(count);
    for (std::size_t remaining = count; remaining > 0;) {
        if (at_ == pieces_[piece_].size()) {
            // The characters go on in the next CONTINUE record, which
            // starts with its own flags: one byte or two a character.
            if (!nextPiece() || !byte(flags))
                return false;
            wide = flags & 1;
            continue;
        }
        const std::span<const unsigned char> piece = pieces_[piece_];
        // Takes what this piece holds: with 10 two-byte characters left and 6 bytes, 3 are read
        // here and 7 in the next piece, in the width its own flags give.
        const std::size_t fit = std::min(remaining, (piece.size() - at_) / (wide ? 2 : 1));
        if (fit == 0)
            return false;  // half a character at the end of a record
        for (std::size_t i = 0; i < fit; ++i)
            text.append(QChar(static_cast<char16_t>(wide ? u16(piece.data() + at_ + 2 * i) : piece[at_ + i])));
        at_ += fit * (wide ? 2 : 1);
        remaining -= fit;
    }
    return skip(std::size_t(runs) * 4) && skip(phonetic);
}

// Unlike unicodeText, it expects no flags byte where the text enters a CONTINUE record.
bool ContinuedData::byteText(QByteArray& bytes, bool wideCount)
{
    std::uint16_t count = 0;
    if (!readCount(count, wideCount))
        return false;
    bytes.clear();
    bytes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char c = 0;
        if (!byte(c))
            return false;
        bytes.append(static_cast<char>(c));
    }
    return true;
}

ReadFailure cutShort(const Record& record)
{
    return WorkbookFailure::damaged(
        QStringLiteral("a record is cut short (type 0x%1 at byte %2 of the workbook stream)")
            .arg(record.type, 4, 16, QLatin1Char('0'))
            .arg(record.offset));
}

QStringDecoder codePageDecoder(std::uint16_t codePage)
{
    QByteArray name;
    switch (codePage) {
    case 367: name = "US-ASCII"; break;
    case 1200: name = "UTF-16LE"; break;
    case 10000:
    case 32768: name = "macintosh"; break;
    case 32769: name = "windows-1252"; break;
    default: name = (codePage >= 1250 && codePage <= 1258 ? "windows-" : "cp") + QByteArray::number(codePage);
    }
    QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
    return decoder.isValid() ? std::move(decoder) : QStringDecoder("windows-1251", QStringDecoder::Flag::Stateless);
}

}
