#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The streams of an OLE2 compound file (the container of .xls workbooks and
// of password-protected .xlsx packages), read from its sector tables with
// every chain checked: a damaged or looping table fails instead of reading
// past the file or forever.
class CompoundFile {
public:
    // Whether the bytes start with the compound file signature.
    static bool looksLikeCompoundFile(std::span<const unsigned char> bytes) noexcept;

    // Reads the header, the sector tables and the directory.
    explicit CompoundFile(std::span<const unsigned char> bytes);

    // Whether a stream of that name exists (names compared ignoring case).
    bool hasStream(const std::u16string& name) const;

    // The bytes of the stream of that name, or nothing.
    std::optional<std::vector<unsigned char>> stream(const std::u16string& name) const;

private:
    struct DirectoryEntry {
        std::u16string name;
        std::uint8_t type = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    std::uint64_t sectorOffset(std::uint32_t sector) const;
    std::vector<std::uint32_t> chain(const std::vector<std::uint32_t>& table, std::uint32_t start) const;
    // The bytes of a chain of regular sectors, or of mini sectors inside the
    // mini stream.
    std::vector<unsigned char> readChain(std::uint32_t start, std::uint64_t size, bool mini) const;
    const DirectoryEntry* find(const std::u16string& name) const;

    std::span<const unsigned char> bytes_;
    std::uint32_t sectorSize_ = 512;
    std::uint32_t miniSectorSize_ = 64;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::vector<unsigned char> miniStream_;
    std::vector<DirectoryEntry> directory_;
};
