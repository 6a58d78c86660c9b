#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>

// What the headers of a Windows bitmap (.bmp) file say about its pixels.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows; positive, however the file orders them
    bool topDown = false;     // the first row stored is the top one
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::int64_t pixelStart = 0;  // offset of the pixel data in the file
    // The channels' bits in a 16- or 32-bit pixel.
    std::uint32_t redMask = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t blueMask = 0;

    static constexpr std::uint32_t kUncompressed = 0;
    static constexpr std::uint32_t kRunLength8 = 1;
    static constexpr std::uint32_t kRunLength4 = 2;
    static constexpr std::uint32_t kBitFields = 3;
    static constexpr std::uint32_t kAlphaBitFields = 6;

    // Bytes of one stored row, padded to a multiple of 4.
    std::int64_t rowBytes() const { return (width * bitsPerPixel + 31) / 32 * 4; }
};

// The layout of a file that starts as a bitmap does, or none when its headers
// are too short to tell (the image reader then decides).
std::optional<BitmapLayout> ReadBitmapLayout(const QByteArray& file);

// Whether the file holds all the pixel data its headers declare: every row
// of an uncompressed picture, or a run-length stream that reaches its end
// mark or its last row before the file ends. A picture cut short would
// otherwise read its missing rows as black, a line that is not in it.
bool PixelDataWhole(const QByteArray& file, const BitmapLayout& layout);
