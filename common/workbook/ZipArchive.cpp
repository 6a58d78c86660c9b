#include "ZipArchive.h"
#include "WorkbookFailure.h"
#include <zlib.h>
#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kZip64EndOfDirectory = 0x06064b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;

// Sheets of a million rows inflate to several hundred megabytes; nothing a
// workbook holds comes near the absolute limit. Real parts compress about
// 5 to 50 times; a large part packed far tighter is a zip bomb.
constexpr std::uint64_t kMaxPartSize = std::uint64_t(4) << 30;
constexpr std::uint64_t kRatioCheckedAbove = std::uint64_t(64) << 20;
constexpr std::uint64_t kMaxRatio = 500;

constexpr std::size_t kPieceSize = 256 * 1024;

class Reader {
public:
    Reader(std::span<const unsigned char> bytes, const QString& path) : bytes_(bytes), path_(path) {}

    bool has(std::uint64_t offset, std::uint64_t length) const noexcept
    {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    void require(std::uint64_t offset, std::uint64_t length) const
    {
        if (!has(offset, length))
            throw WorkbookFailure::damaged(path_, QStringLiteral("the zip archive is cut short"));
    }
    std::uint64_t le(std::uint64_t offset, int width) const
    {
        require(offset, width);
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | bytes_[offset + i];
        return value;
    }
    std::uint16_t u16(std::uint64_t offset) const { return static_cast<std::uint16_t>(le(offset, 2)); }
    std::uint32_t u32(std::uint64_t offset) const { return static_cast<std::uint32_t>(le(offset, 4)); }
    std::uint64_t u64(std::uint64_t offset) const { return le(offset, 8); }

private:
    std::span<const unsigned char> bytes_;
    const QString& path_;
};

// The offset of the end-of-central-directory record: the last signature in
// the final 64 KiB + 22 bytes (the record and the longest comment).
std::uint64_t findEndOfDirectory(std::span<const unsigned char> bytes, const Reader& reader)
{
    if (bytes.size() < 22)
        return UINT64_MAX;
    const std::uint64_t lowest = bytes.size() > 65557 ? bytes.size() - 65557 : 0;
    for (std::uint64_t offset = bytes.size() - 22 + 1; offset-- > lowest;)
        if (bytes[offset] == 0x50 && reader.u32(offset) == kEndOfDirectory)
            return offset;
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
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

}

bool ZipArchive::looksLikeZip(std::span<const unsigned char> bytes) noexcept
{
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K'
        && ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

ZipArchive::ZipArchive(std::span<const unsigned char> bytes, const QString& path) : bytes_(bytes), path_(path)
{
    const Reader reader(bytes, path);
    const std::uint64_t end = findEndOfDirectory(bytes, reader);
    if (end == UINT64_MAX)
        throw WorkbookFailure::damaged(path, QStringLiteral("the zip archive has no directory (the file is cut short)"));

    std::uint64_t count = reader.u16(end + 10);
    std::uint64_t directory = reader.u32(end + 16);
    if ((count == 0xFFFF || directory == 0xFFFFFFFF) && end >= 20 && reader.u32(end - 20) == kZip64Locator) {
        const std::uint64_t record = reader.u64(end - 20 + 8);
        if (reader.u32(record) != kZip64EndOfDirectory)
            throw WorkbookFailure::damaged(path, QStringLiteral("the zip64 directory is missing"));
        count = reader.u64(record + 32);
        directory = reader.u64(record + 48);
    }
    // Each directory record takes at least 46 bytes: a larger count is a lie.
    if (count > bytes.size() / 46)
        throw WorkbookFailure::damaged(path, QStringLiteral("the zip directory is inconsistent"));

    entries_.reserve(count);
    std::uint64_t at = directory;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (reader.u32(at) != kCentralHeader)
            throw WorkbookFailure::damaged(path, QStringLiteral("the zip directory is inconsistent"));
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
        reader.require(at + 46, std::uint64_t(nameLength) + extraLength + commentLength);
        entry.name.assign(reinterpret_cast<const char*>(bytes.data() + at + 46), nameLength);
        applyZip64Extra(reader, at + 46 + nameLength, extraLength, entry);
        entries_.push_back(std::move(entry));
        at += 46 + std::uint64_t(nameLength) + extraLength + commentLength;
    }
}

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

std::span<const unsigned char> ZipArchive::storedData(const Entry& entry) const
{
    const Reader reader(bytes_, path_);
    const std::uint64_t header = entry.localHeaderOffset;
    if (reader.u32(header) != kLocalHeader)
        throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" is missing").arg(QString::fromStdString(entry.name)));
    const std::uint64_t data = header + 30 + reader.u16(header + 26) + reader.u16(header + 28);
    reader.require(data, entry.packedSize);
    return bytes_.subspan(data, entry.packedSize);
}

void ZipArchive::inflate(const Entry& entry, const std::function<void(std::string_view)>& sink) const
{
    const QString name = QString::fromStdString(entry.name);
    if (entry.encrypted)
        throw WorkbookFailure::encrypted(path_);
    if (entry.method != 0 && entry.method != 8)
        throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" is packed by an unknown method (%2)").arg(name).arg(entry.method));
    const bool bomb = entry.size > kMaxPartSize
        || (entry.size > kRatioCheckedAbove && entry.size / std::max<std::uint64_t>(entry.packedSize, 1) > kMaxRatio);
    if (bomb)
        throw WorkbookFailure::tooLarge(path_, QStringLiteral("the part \"%1\" unpacks to %2 bytes").arg(name).arg(entry.size));

    const std::span<const unsigned char> data = storedData(entry);
    std::uint64_t produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    auto deliver = [&](const unsigned char* piece, std::size_t length) {
        produced += length;
        if (produced > entry.size)
            throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" is longer than its directory says").arg(name));
        crc = crc32(crc, piece, static_cast<uInt>(length));
        sink({reinterpret_cast<const char*>(piece), length});
    };

    if (entry.method == 0) {
        for (std::size_t at = 0; at < data.size(); at += kPieceSize)
            deliver(data.data() + at, std::min(kPieceSize, data.size() - at));
    } else {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            throw WorkbookFailure::tooLarge(path_, QStringLiteral("no memory to unpack \"%1\"").arg(name));
        struct End {
            z_stream& s;
            ~End() { inflateEnd(&s); }
        } end{stream};
        std::vector<unsigned char> piece(kPieceSize);
        std::uint64_t consumed = 0;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (stream.avail_in == 0) {
                const std::uint64_t chunk = std::min<std::uint64_t>(data.size() - consumed, 1u << 30);
                stream.next_in = const_cast<Bytef*>(data.data() + consumed);
                stream.avail_in = static_cast<uInt>(chunk);
                consumed += chunk;
            }
            stream.next_out = piece.data();
            stream.avail_out = static_cast<uInt>(piece.size());
            status = ::inflate(&stream, Z_NO_FLUSH);
            if (status == Z_BUF_ERROR && stream.avail_in == 0) {
                if (consumed >= data.size())
                    throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" is cut short").arg(name));
            } else if (status != Z_OK && status != Z_STREAM_END) {
                throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" cannot be unpacked").arg(name));
            }
            deliver(piece.data(), piece.size() - stream.avail_out);
        }
    }
    if (produced != entry.size || crc != entry.crc)
        throw WorkbookFailure::damaged(path_, QStringLiteral("the part \"%1\" fails its checksum").arg(name));
}

std::string ZipArchive::read(const Entry& entry) const
{
    std::string text;
    inflate(entry, [&](std::string_view piece) { text.append(piece); });
    return text;
}
