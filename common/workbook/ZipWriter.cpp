/*
 * Writes a zip archive front to back without seeking: beginEntry puts out a local header, write
 * deflates content behind it, endEntry adds the checksum and sizes after the data, and finish
 * writes the directory and the end record. Bytes gather in output_ and reach the file through
 * flushOutput, so the current archive position is offset_ + output_.size(). One Deflater serves
 * the entries in turn, and entries_ keeps what the directory needs until finish.
 */
#include "ZipWriter.h"
#include "AtomicFile.h"
#include "ZipSignatures.h"
#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <zlib.h>

namespace {

using namespace ZipSignature;
constexpr std::uint64_t k32 = 0xFFFFFFFF;
constexpr std::uint16_t kSizesAfterData = 0x0008;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kVersion = 20;
constexpr std::uint16_t kVersionZip64 = 45;
constexpr std::uint16_t kDosTime = 0;
// The fixed stamp keeps the headers independent of the clock. The year field counts from 1980, so
// the value is 33.
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1 January 1980
// Archive bytes are handed to the file in pieces of this size.
constexpr std::size_t kOutputPiece = 1 << 18;
// Level 1 deflates the repetitive text of a sheet nearly as small as the
// default level, several times faster.
constexpr int kLevel = 1;

void append16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void append32(std::string& out, std::uint32_t value)
{
    append16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    append16(out, static_cast<std::uint16_t>(value >> 16));
}

void append64(std::string& out, std::uint64_t value)
{
    append32(out, static_cast<std::uint32_t>(value & k32));
    append32(out, static_cast<std::uint32_t>(value >> 32));
}

// Turns a value too large for its field into the 0xFFFFFFFF mark. 0xFFFFFFFF itself counts as too
// large, since a reader could not tell it from the mark.
std::uint32_t capped(std::uint64_t value)
{
    return value >= k32 ? static_cast<std::uint32_t>(k32) : static_cast<std::uint32_t>(value);
}

}

// One raw deflate stream at a time, with the checksum of what went in.
class ZipWriter::Deflater {
public:
    Deflater()
    {
        if (deflateInit2(&stream_, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&stream_); }
    // Copying the struct does not copy the zlib state behind it: both copies would free the same
    // memory.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Deflates the bytes into `out`; with `last`, ends the stream.
    void run(std::string_view bytes, bool last, std::string& out)
    {
        // zlib starts the checksum afresh when given no bytes at all.
        if (!bytes.empty())
            crc_ =
                static_cast<std::uint32_t>(crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
        size_ += bytes.size();
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = 0;
        std::size_t left = bytes.size();
        int status = Z_OK;
        do {
            // avail_in is a uInt, so larger input is given in portions while next_in moves on by
            // itself. With 32 bits, 5 GiB gives a first portion of 4294967295 bytes and leaves
            // 1073741825.
            if (stream_.avail_in == 0 && left > 0) {
                stream_.avail_in = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
                left -= stream_.avail_in;
            }
            const std::size_t before = out.size();
            const std::size_t room = 1 << 16;
            // Deflates straight into out: grown by 64 KiB, then trimmed to what was filled.
            // Growing may move the buffer, so bytes must not point into out.
            out.resize(before + room);
            stream_.next_out = reinterpret_cast<Bytef*>(out.data() + before);
            stream_.avail_out = room;
            // Z_FINISH is passed only once the last portion is handed over. The loop repeats while
            // the output area came back full, as zlib may hold more, and when finishing until
            // Z_STREAM_END.
            status = deflate(&stream_, last && left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.resize(before + room - stream_.avail_out);
            if (status == Z_STREAM_ERROR)
                throw std::logic_error("deflate stream error");
        } while (stream_.avail_in > 0 || left > 0 || stream_.avail_out == 0 || (last && status != Z_STREAM_END));
    }

    std::uint32_t crc() const noexcept { return crc_; }
    std::uint64_t size() const noexcept { return size_; }

    void reset()
    {
        deflateReset(&stream_);
        crc_ = 0;
        size_ = 0;
    }

private:
    z_stream stream_{};
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
};

ZipWriter::ZipWriter(AtomicFile& file) : file_(file), deflater_(std::make_unique<Deflater>())
{
    output_.reserve(kOutputPiece + (1 << 17));
}

// Defined here because destroying deflater_ needs the complete Deflater type. It does not call
// finish, so an archive dropped early has no directory.
ZipWriter::~ZipWriter() = default;

void ZipWriter::beginEntry(std::string_view name)
{
    if (entryOpen_)
        endEntry();
    // The position of the local header, for the directory to point to; it has to be taken before
    // the header is appended. With 300000 bytes flushed and 120 waiting it is 300120.
    entries_.push_back({std::string(name), offset_ + output_.size()});
    append32(output_, kLocalHeader);
    append16(output_, kVersion);
    append16(output_, kSizesAfterData);
    append16(output_, kDeflated);
    append16(output_, kDosTime);
    append16(output_, kDosDate);
    append32(output_, 0);  // checksum and sizes follow the data
    append32(output_, 0);
    append32(output_, 0);
    append16(output_, static_cast<std::uint16_t>(name.size()));
    append16(output_, 0);
    output_.append(name);
    deflater_->reset();
    entryOpen_ = true;
}

// Needs an entry opened by beginEntry. zlib buffers its input, so a call may add no bytes to
// output_; the rest comes out in a later call or in endEntry.
void ZipWriter::write(std::string_view bytes)
{
    const std::size_t before = output_.size();
    deflater_->run(bytes, false, output_);
    entries_.back().compressed += output_.size() - before;
    if (output_.size() >= kOutputPiece)
        flushOutput();
}

void ZipWriter::endEntry()
{
    Entry& entry = entries_.back();
    const std::size_t before = output_.size();
    // Puts out what zlib still held. It is counted before the descriptor is appended, which is not
    // part of the packed data.
    deflater_->run({}, true, output_);
    entry.compressed += output_.size() - before;
    entry.crc = deflater_->crc();
    entry.size = deflater_->size();
    append32(output_, kDataDescriptor);
    append32(output_, entry.crc);
    // Readers take the sizes from the directory; here they are 64-bit only
    // where they have to be.
    if (entry.compressed >= k32 || entry.size >= k32) {
        append64(output_, entry.compressed);
        append64(output_, entry.size);
    } else {
        append32(output_, static_cast<std::uint32_t>(entry.compressed));
        append32(output_, static_cast<std::uint32_t>(entry.size));
    }
    entryOpen_ = false;
    flushOutput();
}

void ZipWriter::writeDirectoryEntry(const Entry& entry)
{
    // The format fixes the order size, compressed size, offset here, although the record itself
    // has the compressed size first. An entry at 5 GiB with small sizes gets only its 8-byte
    // offset, and its size fields stay 32-bit.
    std::string zip64;
    if (entry.size >= k32)
        append64(zip64, entry.size);
    if (entry.compressed >= k32)
        append64(zip64, entry.compressed);
    if (entry.offset >= k32)
        append64(zip64, entry.offset);
    std::string extra;
    if (!zip64.empty()) {
        append16(extra, 0x0001);
        append16(extra, static_cast<std::uint16_t>(zip64.size()));
        extra += zip64;
    }
    const std::uint16_t version = zip64.empty() ? kVersion : kVersionZip64;
    append32(output_, kCentralHeader);
    append16(output_, version);
    append16(output_, version);
    append16(output_, kSizesAfterData);
    append16(output_, kDeflated);
    append16(output_, kDosTime);
    append16(output_, kDosDate);
    append32(output_, entry.crc);
    append32(output_, capped(entry.compressed));
    append32(output_, capped(entry.size));
    append16(output_, static_cast<std::uint16_t>(entry.name.size()));
    append16(output_, static_cast<std::uint16_t>(extra.size()));
    append16(output_, 0);  // comment
    append16(output_, 0);  // disk
    append16(output_, 0);  // internal attributes
    append32(output_, 0);  // external attributes
    append32(output_, capped(entry.offset));
    output_ += entry.name;
    output_ += extra;
}

void ZipWriter::writeEnd(std::uint64_t directoryOffset, std::uint64_t directorySize)
{
    const std::uint64_t count = entries_.size();
    if (directoryOffset >= k32 || directorySize >= k32) {
        const std::uint64_t zip64End = offset_ + output_.size();
        append32(output_, kZip64EndOfDirectory);
        // The record takes 56 bytes, less 4 for the signature and 8 for this field.
        append64(output_, 44);  // the size of the rest of this record
        append16(output_, kVersionZip64);
        append16(output_, kVersionZip64);
        append32(output_, 0);
        append32(output_, 0);
        append64(output_, count);
        append64(output_, count);
        append64(output_, directorySize);
        append64(output_, directoryOffset);
        append32(output_, kZip64Locator);
        append32(output_, 0);
        append64(output_, zip64End);
        append32(output_, 1);
    }
    append32(output_, kEndOfDirectory);
    append16(output_, 0);
    append16(output_, 0);
    append16(output_, static_cast<std::uint16_t>(count));
    append16(output_, static_cast<std::uint16_t>(count));
    append32(output_, capped(directorySize));
    append32(output_, capped(directoryOffset));
    append16(output_, 0);  // comment
}

void ZipWriter::finish()
{
    if (entryOpen_)
        endEntry();
    const std::uint64_t directoryOffset = offset_ + output_.size();
    for (const Entry& entry : entries_)
        writeDirectoryEntry(entry);
    // The directory size is the distance from directoryOffset to the current position, which holds
    // whether or not part of it was flushed.
    writeEnd(directoryOffset, offset_ + output_.size() - directoryOffset);
    flushOutput();
}

void ZipWriter::flushOutput()
{
    file_.write(output_.data(), static_cast<qsizetype>(output_.size()));
    // offset_ grows by just what output_ loses, so the archive position stays the same across a
    // flush.
    offset_ += output_.size();
    output_.clear();
}
