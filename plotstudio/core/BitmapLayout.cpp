#include "BitmapLayout.h"
#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int64_t kFileHeaderBytes = 14;
constexpr std::int64_t kCoreHeaderBytes = 12;
constexpr std::int64_t kInfoHeaderBytes = 40;
constexpr std::int64_t kMasksAt = kFileHeaderBytes + kInfoHeaderBytes;

int byteAt(const QByteArray& file, std::int64_t at)
{
    return static_cast<unsigned char>(file.at(static_cast<qsizetype>(at)));
}

std::uint32_t little(const QByteArray& file, std::int64_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k)
        value = value << 8 | static_cast<std::uint32_t>(byteAt(file, at + k));
    return value;
}

// The masks of a 40-byte header follow it; longer headers hold them at the
// same place.
std::int64_t masksAfterHeader(std::int64_t headerBytes, std::uint32_t compression)
{
    if (headerBytes != kInfoHeaderBytes)
        return 0;
    if (compression == BitmapLayout::kBitFields)
        return 12;
    return compression == BitmapLayout::kAlphaBitFields ? 16 : 0;
}

// Walks a run-length stream: pairs of a count and a value, or an escape (a
// zero count) for end of row, end of picture, a move, or a run of literal
// pixels padded to a whole 16-bit word.
bool runLengthWhole(const QByteArray& file, const BitmapLayout& layout)
{
    const std::int64_t end = file.size();
    std::int64_t at = layout.pixelStart;
    std::int64_t row = 0;
    while (at + 2 <= end) {
        const int count = byteAt(file, at);
        const int code = byteAt(file, at + 1);
        at += 2;
        if (count != 0)
            continue;
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (at + 2 > end)
                return false;
            row += byteAt(file, at + 1);
            at += 2;
        } else {
            const std::int64_t bytes = layout.compression == BitmapLayout::kRunLength8 ? code : (code + 1) / 2;
            at += (bytes + 1) / 2 * 2;
        }
        if (row >= layout.height)
            return at <= end;
    }
    return false;
}

}

std::optional<BitmapLayout> ReadBitmapLayout(const QByteArray& file)
{
    if (file.size() < kFileHeaderBytes + 4 || !file.startsWith("BM"))
        return std::nullopt;
    const std::int64_t headerBytes = little(file, kFileHeaderBytes, 4);
    BitmapLayout layout;
    if (headerBytes == kCoreHeaderBytes) {
        if (file.size() < kFileHeaderBytes + kCoreHeaderBytes)
            return std::nullopt;
        layout.width = little(file, 18, 2);
        layout.height = little(file, 20, 2);
        layout.bitsPerPixel = static_cast<int>(little(file, 24, 2));
    } else if (headerBytes >= 16) {
        if (file.size() < kFileHeaderBytes + std::min<std::int64_t>(headerBytes, kInfoHeaderBytes))
            return std::nullopt;
        layout.width = static_cast<std::int32_t>(little(file, 18, 4));
        const auto height = static_cast<std::int32_t>(little(file, 22, 4));
        layout.topDown = height < 0;
        layout.height = std::llabs(static_cast<long long>(height));
        layout.bitsPerPixel = static_cast<int>(little(file, 28, 2));
        if (headerBytes >= 20)
            layout.compression = little(file, 30, 4);
    } else {
        return std::nullopt;
    }
    const bool bitFields =
        layout.compression == BitmapLayout::kBitFields || layout.compression == BitmapLayout::kAlphaBitFields;
    if (bitFields && file.size() >= kMasksAt + 12) {
        layout.redMask = little(file, kMasksAt, 4);
        layout.greenMask = little(file, kMasksAt + 4, 4);
        layout.blueMask = little(file, kMasksAt + 8, 4);
    } else if (layout.bitsPerPixel == 16 && layout.compression == BitmapLayout::kUncompressed) {
        layout.redMask = 0x7C00;  // five bits a channel, the top bit unused
        layout.greenMask = 0x03E0;
        layout.blueMask = 0x001F;
    }
    // Where the offset points before the end of the headers, the pixels can
    // start no earlier than that end.
    layout.pixelStart = std::max<std::int64_t>(
        little(file, 10, 4), kFileHeaderBytes + headerBytes + masksAfterHeader(headerBytes, layout.compression));
    return layout;
}

bool PixelDataWhole(const QByteArray& file, const BitmapLayout& layout)
{
    if (layout.width <= 0 || layout.height <= 0 || layout.bitsPerPixel <= 0)
        return true;  // no pixel data to miss; the image reader judges the rest
    if (layout.pixelStart > file.size())
        return false;
    switch (layout.compression) {
    case BitmapLayout::kUncompressed:
    case BitmapLayout::kBitFields:
    case BitmapLayout::kAlphaBitFields:
        // rows * rowBytes <= available, without overflow for any header.
        return layout.rowBytes() <= (file.size() - layout.pixelStart) / layout.height;
    case BitmapLayout::kRunLength8:
    case BitmapLayout::kRunLength4: return runLengthWhole(file, layout);
    default: return true;
    }
}
