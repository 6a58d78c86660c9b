#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AtomicFile;

// A zip archive written front to back into a file: each entry deflated as
// its content comes, so that an entry of any size needs only a fixed
// amount of memory; its checksum and sizes follow its data, and the
// directory closes the archive. Zip64 records are added only where a size
// or an offset outgrows 32 bits, since some readers refuse them otherwise.
class ZipWriter {
public:
    explicit ZipWriter(AtomicFile& file);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts the next entry; an entry still open is ended first.
    void beginEntry(std::string_view name);
    // Appends to the open entry's content.
    void write(std::string_view bytes);
    // Ends the open entry and writes the directory. The caller then commits
    // the file.
    void finish();

private:
    struct Entry {
        std::string name;
        std::uint64_t offset = 0;
        std::uint32_t crc = 0;
        std::uint64_t compressed = 0;
        std::uint64_t size = 0;
    };
    class Deflater;

    void endEntry();
    void flushOutput();
    void writeDirectoryEntry(const Entry& entry);
    void writeEnd(std::uint64_t directoryOffset, std::uint64_t directorySize);

    AtomicFile& file_;
    std::unique_ptr<Deflater> deflater_;
    std::vector<Entry> entries_;
    bool entryOpen_ = false;
    std::uint64_t offset_ = 0;  // bytes of the archive so far
    std::string output_;        // archive bytes not yet handed to the file
};
