/*
 * Opens a zip package by its central directory and unpacks single entries on demand. The
 * constructor finds the end record in the file's tail, follows it to the directory and turns its
 * records into entries_; find then picks an Entry by name, and inflate or read unpacks it. File
 * contents are fetched through readAt, which checks ranges against the size taken at construction,
 * and Reader decodes header fields by their absolute file offsets. Damaged, encrypted or oversized
 * input is reported by throwing a WorkbookFailure.
 */
#include "ZipArchive.h"
#include "WorkbookFailure.h"
#include "ZipSignatures.h"
#include <algorithm>
#include <zlib.h>

namespace {

using namespace ZipSignature;

// Sheets of a million rows inflate to several hundred megabytes; nothing a
// workbook holds comes near the absolute limit. Real parts compress about
// 5 to 50 times; a large part packed far tighter is a zip bomb.
constexpr std::uint64_t kMaxPartSize = std::uint64_t(4) << 30;
// The ratio counts only above 64 MiB, so a small repetitive part, say 1 MiB packed into 1 KiB,
// still passes.
constexpr std::uint64_t kRatioCheckedAbove = std::uint64_t(64) << 20;
constexpr std::uint64_t kMaxRatio = 500;

constexpr std::size_t kPieceSize = std::size_t{256} * 1024;

// Little-endian fields of a block read from the file, addressed by their
// offsets in the file.
class Reader {
public:
    // Keeps a reference to the block, not a copy, so the string must outlive the reader.
    Reader(const std::string& block, std::uint64_t base) : block_(block), base_(base) {}

    // Builds the value from the highest byte down: the bytes 50 4B 03 04 give 0x04034B50 on any
    // machine. A field lying even partly outside the block throws; testing offset against base_
    // first keeps the subtraction from wrapping.
    std::uint64_t le(std::uint64_t offset, int width) const
    {
        if (offset < base_ || offset - base_ + width > block_.size())
            throw WorkbookFailure::damaged(QStringLiteral("the zip archive is cut short"));
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(block_[offset - base_ + i]);
        return value;
    }
    std::uint16_t u16(std::uint64_t offset) const { return static_cast<std::uint16_t>(le(offset, 2)); }
    std::uint32_t u32(std::uint64_t offset) const { return static_cast<std::uint32_t>(le(offset, 4)); }
    std::uint64_t u64(std::uint64_t offset) const { return le(offset, 8); }
    std::string text(std::uint64_t offset, std::size_t length) const
    {
        // Probes the last byte so that a text running past the block throws; substr alone would
        // quietly return a shorter string. An empty text probes with width 0.
        le(offset + length - 1, length > 0 ? 1 : 0);
        return block_.substr(offset - base_, length);
    }

private:
    const std::string& block_;
    std::uint64_t base_;
};

// The offset of the end-of-central-directory record: the last signature in
// the tail (the record and the longest comment).
std::uint64_t findEndOfDirectory(const std::string& tail, std::uint64_t base)
{
    if (tail.size() < 22)
        return UINT64_MAX;
    // Runs backwards from the last place a whole 22-byte record fits: in a tail of 100 bytes the
    // first offset tried is 78, the last is 0.
    for (std::size_t at = tail.size() - 22 + 1; at-- > 0;)
        if (tail.compare(at, 4, "PK\x05\x06", 4) == 0)
            return base + at;
    return UINT64_MAX;
}

// Replaces the 32-bit sizes and offset marked 0xFFFFFFFF by the values of
// the zip64 extra field, in the order the format lists them.
void applyZip64Extra(const Reader& reader, std::uint64_t extra, std::uint16_t length, ZipArchive::Entry& entry)
{
    for (std::uint64_t at = extra; at + 4 <= extra + length;) {
        const std::uint16_t id = reader.u16(at);
        const std::uint16_t size = reader.u16(at + 2);
        if (id == 0x0001) {
            std::uint64_t field = at + 4;
            // The block holds only values whose 32-bit field was marked, so field advances only
            // when one is taken: if just the offset is marked, it is the first 8 bytes. A block
            // too short for a marked value leaves the mark in place.
            for (std::uint64_t* value : {&entry.size, &entry.packedSize, &entry.localHeaderOffset}) {
                if (*value == 0xFFFFFFFF && field + 8 <= at + 4 + size) {
                    *value = reader.u64(field);
                    field += 8;
                }
            }
            return;
        }
        at += 4 + size;
    }
}

bool equalIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

}

bool ZipArchive::looksLikeZip(std::span<const unsigned char> bytes) noexcept
{
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K'
           && ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

// Seeks before each read, so it moves the device position: even const calls on one archive must
// not overlap between threads.
std::string ZipArchive::readAt(std::uint64_t offset, std::uint64_t length) const
{
    // Compared by subtraction because offset + length could wrap for 64-bit values taken from a
    // damaged archive.
    if (offset > size_ || length > size_ - offset)
        throw WorkbookFailure::damaged(QStringLiteral("the zip archive is cut short"));
    std::string block(length, '\0');
    if (!file_.seek(static_cast<qint64>(offset))
        || file_.read(block.data(), static_cast<qint64>(length)) != static_cast<qint64>(length))
        throw WorkbookFailure::damaged(QStringLiteral("the file cannot be read (%1)").arg(file_.errorString()));
    return block;
}

ZipArchive::ZipArchive(QIODevice& file) : file_(file), size_(static_cast<std::uint64_t>(file.size()))
{
    // 65557 is the 22-byte end record plus the longest comment, 65535 bytes; the other 20 are for
    // the zip64 locator in front of it. A file of 100000 bytes is read from offset 34423, a small
    // one from 0.
    const std::uint64_t tailBase = size_ > 65557 + 20 ? size_ - 65557 - 20 : 0;
    const std::string tail = readAt(tailBase, size_ - tailBase);
    const Reader tailReader(tail, tailBase);
    const std::uint64_t end = findEndOfDirectory(tail, tailBase);
    if (end == UINT64_MAX)
        throw WorkbookFailure::damaged(QStringLiteral("the zip archive has no directory (the file is cut short)"));

    std::uint64_t count = tailReader.u16(end + 10);
    std::uint64_t directorySize = tailReader.u32(end + 12);
    std::uint64_t directory = tailReader.u32(end + 16);
    // A marked value sends the reader to the zip64 record, through the 20-byte locator just before
    // the end record. Without a locator the values stand as they are, since an archive may have
    // exactly 65535 entries.
    if ((count == 0xFFFF || directory == 0xFFFFFFFF) && end >= tailBase + 20
        && tailReader.u32(end - 20) == kZip64Locator) {
        const std::uint64_t recordOffset = tailReader.u64(end - 20 + 8);
        const std::string record = readAt(recordOffset, 56);
        const Reader recordReader(record, recordOffset);
        if (recordReader.u32(recordOffset) != kZip64EndOfDirectory)
            throw WorkbookFailure::damaged(QStringLiteral("the zip64 directory is missing"));
        count = recordReader.u64(recordOffset + 32);
        directorySize = recordReader.u64(recordOffset + 40);
        directory = recordReader.u64(recordOffset + 48);
    }
    // Each directory record takes at least 46 bytes: a larger count is a lie.
    if (count > directorySize / 46)
        throw WorkbookFailure::damaged(QStringLiteral("the zip directory is inconsistent"));

    // readAt refuses a directory larger than the file, so with the count test above the
    // reservation below is bounded by the real file size.
    const std::string block = readAt(directory, directorySize);
    const Reader reader(block, directory);
    entries_.reserve(count);
    std::uint64_t at = directory;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (reader.u32(at) != kCentralHeader)
            throw WorkbookFailure::damaged(QStringLiteral("the zip directory is inconsistent"));
        Entry entry;
        entry.encrypted = (reader.u16(at + 8) & 1) != 0;
        entry.method = reader.u16(at + 10);
        entry.crc = reader.u32(at + 16);
        entry.packedSize = reader.u32(at + 20);
        entry.size = reader.u32(at + 24);
        const std::uint16_t nameLength = reader.u16(at + 28);
        const std::uint16_t extraLength = reader.u16(at + 30);
        const std::uint16_t commentLength = reader.u16(at + 32);
        entry.localHeaderOffset = reader.u32(at + 42);
        entry.name = reader.text(at + 46, nameLength);
        // Must follow the 32-bit fields above, because it replaces only values that hold the mark.
        applyZip64Extra(reader, at + 46 + nameLength, extraLength, entry);
        entries_.push_back(std::move(entry));
        at += 46 + std::uint64_t(nameLength) + extraLength + commentLength;
    }
}

// Two passes, so an exact match late in the directory beats an earlier one that differs in case;
// among equals the first wins. The pointer leads into entries_ and is valid while the archive
// lives.
const ZipArchive::Entry* ZipArchive::find(std::string_view name) const noexcept
{
    for (const Entry& entry : entries_)
        if (entry.name == name)
            return &entry;
    for (const Entry& entry : entries_)
        if (equalIgnoringCase(entry.name, name))
            return &entry;
    return nullptr;
}

// Takes the name and extra lengths from the local header, since they may differ from those in the
// directory. A header at 1000 with a 19-byte name and no extra field puts the data at 1049.
std::uint64_t ZipArchive::dataOffset(const Entry& entry) const
{
    const std::string header = readAt(entry.localHeaderOffset, 30);
    const Reader reader(header, entry.localHeaderOffset);
    if (reader.u32(entry.localHeaderOffset) != kLocalHeader)
        throw WorkbookFailure::damaged(
            QStringLiteral("the part \"%1\" is missing").arg(QString::fromStdString(entry.name)));
    const std::uint64_t data = entry.localHeaderOffset + 30 + reader.u16(entry.localHeaderOffset + 26)
                               + reader.u16(entry.localHeaderOffset + 28);
    if (data > size_ || entry.packedSize > size_ - data)
        throw WorkbookFailure::damaged(QStringLiteral("the zip archive is cut short"));
    return data;
}

// The sink receives pieces before the size and checksum of the whole are known, so a caller must
// treat them as provisional until this returns. A piece may be empty, and its view is valid only
// during the call.
void ZipArchive::inflate(const Entry& entry, const std::function<void(std::string_view)>& sink) const
{
    const QString name = QString::fromStdString(entry.name);
    if (entry.encrypted)
        throw WorkbookFailure::encrypted();
    if (entry.method != 0 && entry.method != 8)
        throw WorkbookFailure::damaged(
            QStringLiteral("the part \"%1\" is packed by an unknown method (%2)").arg(name).arg(entry.method));
    // Judged on the declared sizes before anything is unpacked; deliver then holds the data to
    // entry.size. The max avoids dividing by a packed size of 0.
    const bool bomb =
        entry.size > kMaxPartSize
        || (entry.size > kRatioCheckedAbove && entry.size / std::max<std::uint64_t>(entry.packedSize, 1) > kMaxRatio);
    if (bomb)
        throw WorkbookFailure::tooLarge(
            QStringLiteral("the part \"%1\" unpacks to %2 bytes").arg(name).arg(entry.size));

    // Packed bytes come from the file a piece at a time.
    const std::uint64_t data = dataOffset(entry);
    std::uint64_t consumed = 0;
    std::string packed;
    // The view points into packed, which the next call overwrites, so the previous piece must be
    // used up first.
    auto nextPacked = [&]() -> std::string_view {
        const std::uint64_t length = std::min<std::uint64_t>(entry.packedSize - consumed, kPieceSize);
        packed = readAt(data + consumed, length);
        consumed += length;
        return packed;
    };

    std::uint64_t produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    auto deliver = [&](const unsigned char* piece, std::size_t length) {
        produced += length;
        if (produced > entry.size)
            throw WorkbookFailure::damaged(
                QStringLiteral("the part \"%1\" is longer than its directory says").arg(name));
        crc = crc32(crc, piece, static_cast<uInt>(length));
        sink({reinterpret_cast<const char*>(piece), length});
    };

    if (entry.method == 0) {
        while (consumed < entry.packedSize) {
            const std::string_view piece = nextPacked();
            deliver(reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
        }
    } else {
        z_stream stream{};
        // Negative window bits select raw deflate, as zip entries carry no zlib header or trailer.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw WorkbookFailure::tooLarge(QStringLiteral("no memory to unpack \"%1\"").arg(name));
        // Frees the zlib state also when deliver, the sink or a file read throws.
        struct End {
            z_stream& s;
            ~End() { inflateEnd(&s); }
        } end{stream};
        std::vector<unsigned char> piece(kPieceSize);
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (stream.avail_in == 0 && consumed < entry.packedSize) {
                const std::string_view input = nextPacked();
                stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
                stream.avail_in = static_cast<uInt>(input.size());
            }
            stream.next_out = piece.data();
            stream.avail_out = static_cast<uInt>(piece.size());
            status = ::inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR with no input left only means that zlib needs more: the loop fetches the
            // next piece, or fails when the packed bytes are used up.
            if (status == Z_BUF_ERROR && stream.avail_in == 0) {
                if (consumed >= entry.packedSize)
                    throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" is cut short").arg(name));
            } else if (status != Z_OK && status != Z_STREAM_END) {
                throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" cannot be unpacked").arg(name));
            }
            deliver(piece.data(), piece.size() - stream.avail_out);
        }
    }
    // Also catches a part that came out too short, which deliver does not test.
    if (produced != entry.size || crc != entry.crc)
        throw WorkbookFailure::damaged(QStringLiteral("the part \"%1\" fails its checksum").arg(name));
}

std::string ZipArchive::read(const Entry& entry) const
{
    std::string text;
    inflate(entry, [&](std::string_view piece) { text.append(piece); });
    return text;
}
