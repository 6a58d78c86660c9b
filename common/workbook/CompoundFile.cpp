/*
 * Opens a compound file held in memory and hands out its streams by name. The constructor does the
 * structural work once: it gathers the allocation table, reads the directory through it and loads
 * the mini stream, which holds the small streams. After that, stream looks up an entry and
 * readChain collects its sectors, from the file or from the mini stream depending on size. Sector
 * reads go through sectorOffset and chain walks through chain, which hold the range checks; damage
 * surfaces as a WorkbookFailure.
 */
#include "CompoundFile.h"
#include "WorkbookFailure.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Values above this are markers, such as the end of a chain, and name no place in the file.
constexpr std::uint32_t kLastRegular = 0xFFFFFFFA;

// Puts little-endian bytes together one by one, so at needs no alignment. The top byte is made
// unsigned first, as shifting it as an int could reach the sign bit.
std::uint32_t u32(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

std::uint16_t u16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

// Folds ASCII letters only; other letters must match exactly.
char16_t folded(char16_t c)
{
    return c >= u'a' && c <= u'z' ? c - 32 : c;
}

bool sameName(const std::u16string& a, const std::u16string& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return folded(x) == folded(y); });
}

}

bool CompoundFile::looksLikeCompoundFile(std::span<const unsigned char> bytes) noexcept
{
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

std::uint64_t CompoundFile::sectorOffset(std::uint32_t sector) const
{
    // The header takes the place of one sector, so with 512-byte sectors sector 3 starts at 2048.
    // The 64-bit product keeps a large sector number from wrapping round to a place inside the
    // file.
    const std::uint64_t offset = (std::uint64_t(sector) + 1) * sectorSize_;
    // The whole sector must fit, as callers read up to sectorSize_ bytes from the offset without a
    // further check.
    if (sector > kLastRegular || offset + sectorSize_ > bytes_.size())
        throw WorkbookFailure::damaged(QStringLiteral("a sector lies beyond the end of the file"));
    return offset;
}

std::vector<std::uint32_t> CompoundFile::chain(const std::vector<std::uint32_t>& table, std::uint32_t start) const
{
    std::vector<std::uint32_t> sectors;
    for (std::uint32_t sector = start; sector != kEndOfChain;) {
        // A chain without a loop visits each table entry at most once, so more sectors than
        // entries means a loop.
        if (sector >= table.size() || sectors.size() > table.size())
            throw WorkbookFailure::damaged(QStringLiteral("a sector chain is broken"));
        sectors.push_back(sector);
        sector = table[sector];
    }
    return sectors;
}

std::vector<unsigned char> CompoundFile::readChain(std::uint32_t start, std::uint64_t size, bool mini) const
{
    const std::uint32_t unit = mini ? miniSectorSize_ : sectorSize_;
    // An empty stream follows no chain, so its start may hold anything.
    const std::vector<std::uint32_t> sectors =
        size == 0 ? std::vector<std::uint32_t>() : chain(mini ? miniFat_ : fat_, start);
    // Checked before the reserve, so that a false size cannot claim more memory than the chain can
    // fill.
    if (std::uint64_t(sectors.size()) * unit < size)
        throw WorkbookFailure::damaged(QStringLiteral("a stream is shorter than its directory says"));
    std::vector<unsigned char> data;
    data.reserve(size);
    for (const std::uint32_t sector : sectors) {
        // The last sector may be used in part: 1000 bytes in 512-byte sectors are read as 512 and
        // 488.
        const std::uint64_t length = std::min<std::uint64_t>(unit, size - data.size());
        if (mini) {
            const std::uint64_t offset = std::uint64_t(sector) * miniSectorSize_;
            if (offset + length > miniStream_.size())
                throw WorkbookFailure::damaged(QStringLiteral("a stream lies beyond its container"));
            data.insert(data.end(), miniStream_.begin() + offset, miniStream_.begin() + offset + length);
        } else {
            const std::uint64_t offset = sectorOffset(sector);
            data.insert(data.end(), bytes_.begin() + offset, bytes_.begin() + offset + length);
        }
        if (data.size() == size)
            break;
    }
    return data;
}

// The steps build on each other: offsets need the sector size, chains need fat_, and the mini
// stream needs the root entry of the directory. The bytes are not copied, so they must outlive
// this object.
CompoundFile::CompoundFile(std::span<const unsigned char> bytes) : bytes_(bytes)
{
    if (bytes.size() < 512)
        throw WorkbookFailure::damaged(QStringLiteral("the file is cut short"));
    const unsigned char* header = bytes.data();
    const std::uint16_t sectorShift = u16(header + 0x1E);
    const std::uint16_t miniShift = u16(header + 0x20);
    if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6)
        throw WorkbookFailure::damaged(QStringLiteral("its header is not valid"));
    sectorSize_ = 1u << sectorShift;
    miniSectorSize_ = 1u << miniShift;
    miniCutoff_ = u32(header + 0x38);

    // The sectors of the allocation table: 109 in the header, the rest in
    // the chained DIFAT sectors.
    std::vector<std::uint32_t> tableSectors;
    const std::uint32_t tableCount = u32(header + 0x2C);
    // Each table sector fills one sector of the file, so a larger count cannot be true. The test
    // also bounds the loops below.
    if (tableCount > bytes.size() / sectorSize_)
        throw WorkbookFailure::damaged(QStringLiteral("its allocation table is larger than the file"));
    for (int i = 0; i < 109 && tableSectors.size() < tableCount; ++i)
        tableSectors.push_back(u32(header + 0x4C + std::size_t{4} * i));
    std::uint32_t difat = u32(header + 0x44);
    for (std::uint32_t hops = 0; tableSectors.size() < tableCount; ++hops) {
        if (difat > kLastRegular || hops > tableCount)
            throw WorkbookFailure::damaged(QStringLiteral("its allocation table is incomplete"));
        const unsigned char* sector = bytes.data() + sectorOffset(difat);
        // The last four bytes of a DIFAT sector link to the next one, which leaves 127 entries in
        // a sector of 512 bytes.
        const std::uint32_t perSector = sectorSize_ / 4 - 1;
        for (std::uint32_t i = 0; i < perSector && tableSectors.size() < tableCount; ++i)
            tableSectors.push_back(u32(sector + std::size_t{4} * i));
        difat = u32(sector + std::size_t{4} * perSector);
    }
    for (const std::uint32_t sector : tableSectors) {
        const unsigned char* data = bytes.data() + sectorOffset(sector);
        for (std::uint32_t i = 0; i < sectorSize_ / 4; ++i)
            fat_.push_back(u32(data + std::size_t{4} * i));
    }

    // The directory: 128-byte entries in the chain of the directory sectors.
    const std::vector<std::uint32_t> directorySectors = chain(fat_, u32(header + 0x30));
    for (const std::uint32_t sector : directorySectors) {
        const unsigned char* data = bytes.data() + sectorOffset(sector);
        for (std::uint32_t at = 0; at + 128 <= sectorSize_; at += 128) {
            DirectoryEntry entry;
            // The length is in bytes and is capped at the 64 bytes of the name field, or a false
            // one would read into the fields behind it.
            const std::uint16_t nameBytes = std::min<std::uint16_t>(u16(data + at + 0x40), 64);
            for (std::uint16_t i = 0; i + 1 < nameBytes; i += 2) {
                const char16_t c = u16(data + at + i);
                if (c == 0)
                    break;
                entry.name += c;
            }
            entry.type = data[at + 0x42];
            entry.start = u32(data + at + 0x74);
            // With 512-byte sectors only the low half of the size is used and the high half is
            // ignored.
            entry.size = sectorShift == 9 ? u32(data + at + 0x78)
                                          : (u32(data + at + 0x78) | std::uint64_t(u32(data + at + 0x7C)) << 32);
            directory_.push_back(std::move(entry));
        }
    }
    if (directory_.empty() || directory_.front().type != 5)
        throw WorkbookFailure::damaged(QStringLiteral("its directory is missing"));

    // The mini stream (in the root entry's chain) holds the small streams.
    const std::uint32_t miniFatStart = u32(header + 0x3C);
    if (miniFatStart <= kLastRegular) {
        for (const std::uint32_t sector : chain(fat_, miniFatStart)) {
            const unsigned char* data = bytes.data() + sectorOffset(sector);
            for (std::uint32_t i = 0; i < sectorSize_ / 4; ++i)
                miniFat_.push_back(u32(data + std::size_t{4} * i));
        }
        const DirectoryEntry& root = directory_.front();
        // The mini stream itself lies in regular sectors, hence the walk through fat_. Its size is
        // cut to what miniFat_ can address at 64 bytes an entry: 128 entries reach 8192 bytes.
        miniStream_ = readChain(
            root.start, std::min<std::uint64_t>(root.size, std::uint64_t(miniFat_.size()) * miniSectorSize_), false);
    }
}

const CompoundFile::DirectoryEntry* CompoundFile::find(const std::u16string& name) const
{
    // Goes through the entries in file order, so the first match wins; the root and other entries
    // that are no streams are passed over.
    for (const DirectoryEntry& entry : directory_)
        if (entry.type == 2 && sameName(entry.name, name))
            return &entry;
    return nullptr;
}

bool CompoundFile::hasStream(const std::u16string& name) const
{
    return find(name) != nullptr;
}

std::optional<std::vector<unsigned char>> CompoundFile::stream(const std::u16string& name) const
{
    const DirectoryEntry* entry = find(name);
    if (!entry)
        return std::nullopt;
    if (entry->size > bytes_.size())
        throw WorkbookFailure::damaged(QStringLiteral("a stream is larger than the file"));
    // Streams below the cutoff lie in the mini stream. Without a mini table miniFat_ is empty, and
    // a small stream that is not empty fails in readChain.
    return readChain(entry->start, entry->size, entry->size < miniCutoff_);
}
