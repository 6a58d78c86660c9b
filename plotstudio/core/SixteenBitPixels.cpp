/*
 * Widens 16-bit pixels to 32-bit ones through lookup tables. One Channel is built from each mask
 * before the rows are walked, so a pixel costs three lookups and no division. A null image comes
 * back when a side is too large or the image cannot be allocated.
 */
#include "SixteenBitPixels.h"
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// One channel's 8-bit values for each of its stored values, rounded to the
// nearest: a five-bit channel maps 0..31 onto 0..255.
class Channel {
public:
    // An empty mask has no lowest set bit: countr_zero would give 32, an undefined shift, so it
    // takes 0 and the channel reads 0 throughout.
    explicit Channel(std::uint32_t mask) : mask_(mask & 0xFFFF), shift_(mask_ == 0 ? 0 : std::countr_zero(mask_))
    {
        const std::uint32_t top = mask_ >> shift_;
        // Adding top / 2 rounds to nearest: with top 31, v 16 gives (4080 + 15) / 31 = 132.
        for (std::uint32_t v = 0; v <= top && v < widened_.size(); ++v)
            widened_[v] = top == 0 ? 0 : static_cast<std::uint8_t>((v * 255 + top / 2) / top);
    }

    int of(std::uint32_t pixel) const { return widened_[(pixel & mask_) >> shift_]; }

private:
    std::uint32_t mask_;
    int shift_;
    std::array<std::uint8_t, 1 << 16> widened_{};
};

}

QImage SixteenBitPixels(const QByteArray& file, const BitmapLayout& layout)
{
    constexpr std::int64_t kLargestSide = std::numeric_limits<int>::max() / 4;
    if (layout.width > kLargestSide || layout.height > kLargestSide)
        return {};
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // Each table takes 64 KB, hence the heap.
    const auto red = std::make_unique<Channel>(layout.redMask);
    const auto green = std::make_unique<Channel>(layout.greenMask);
    const auto blue = std::make_unique<Channel>(layout.blueMask);
    const auto* data = reinterpret_cast<const unsigned char*>(file.constData());
    for (int stored = 0; stored < height; ++stored) {
        const unsigned char* in = data + layout.pixelStart + stored * layout.rowBytes();
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(layout.topDown ? stored : height - 1 - stored));
        for (int x = 0; x < width; ++x, in += 2) {
            // Low byte first: 00 F8 reads as 0xF800.
            const std::uint32_t pixel = in[0] | in[1] << 8;
            out[x] = qRgb(red->of(pixel), green->of(pixel), blue->of(pixel));
        }
    }
    return picture;
}
