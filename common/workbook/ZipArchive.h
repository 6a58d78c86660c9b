#pragma once
#include <QIODevice>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The parts of a zip package (.xlsx, .ods), read from its central directory.
// Parts are inflated piece by piece, so a large sheet never sits in memory
// whole; the CRC and the declared size are checked, and a part that inflates
// beyond the limits (a zip bomb) fails instead of filling memory or time.
// The packed bytes are read from the open file as they are needed, so
// reading holds no copy of the file in memory. Fails with a ReadFailure.
class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::uint64_t packedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t localHeaderOffset = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        bool encrypted = false;
    };

    // Whether the bytes start like a zip archive.
    static bool looksLikeZip(std::span<const unsigned char> bytes) noexcept;

    // Reads the central directory of the file, open for reading; the file
    // stays open while the archive is read.
    explicit ZipArchive(QIODevice& file);

    // The entry of that name (exact spelling, then ignoring case), or null.
    const Entry* find(std::string_view name) const noexcept;

    // Hands the inflated bytes of the entry to sink in pieces.
    void inflate(const Entry& entry, const std::function<void(std::string_view)>& sink) const;

    // The whole inflated entry, for small parts.
    std::string read(const Entry& entry) const;

private:
    // The bytes at offset, exactly length of them, or the damage failure.
    std::string readAt(std::uint64_t offset, std::uint64_t length) const;
    std::uint64_t dataOffset(const Entry& entry) const;

    QIODevice& file_;
    std::uint64_t size_ = 0;
    std::vector<Entry> entries_;
};
