#include "PictureDataWhole.h"
#include <cstdint>

namespace {

class Bytes {
public:
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}

    bool has(qsizetype count) const { return count <= bytes_.size() - at_; }
    int at(qsizetype offset) const { return static_cast<std::uint8_t>(bytes_[at_ + offset]); }
    // Skips count bytes; false when fewer are left.
    bool skip(qsizetype count)
    {
        if (!has(count))
            return false;
        at_ += count;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// A run of GIF sub-blocks, each a length byte and that many bytes, ended by
// a block of length 0.
bool gifSubBlocksWhole(Bytes& gif)
{
    for (;;) {
        if (!gif.has(1))
            return false;
        const int length = gif.at(0);
        if (!gif.skip(1 + length))
            return false;
        if (length == 0)
            return true;
    }
}

// The colour table that a packed field announces, when its top bit is set.
bool gifColourTableSkipped(Bytes& gif, int packed)
{
    return (packed & 0x80) == 0 || gif.skip(qsizetype{3} << ((packed & 0x07) + 1));
}

bool gifWhole(Bytes gif)
{
    // Signature, version and the logical screen descriptor.
    if (!gif.has(13))
        return false;
    const int screenPacked = gif.at(10);
    if (!gif.skip(13) || !gifColourTableSkipped(gif, screenPacked))
        return false;
    for (;;) {
        // A file whose last block is whole may lack the trailer: nothing of
        // the picture is missing.
        if (gif.atEnd())
            return true;
        const int introducer = gif.at(0);
        if (introducer == 0x3B)
            return true;
        if (introducer == 0x21) {  // an extension: its label, then sub-blocks
            if (!gif.skip(2) || !gifSubBlocksWhole(gif))
                return false;
        } else if (introducer == 0x2C) {  // an image: descriptor, colours, LZW code size, data
            if (!gif.has(10))
                return false;
            const int imagePacked = gif.at(9);
            if (!gif.skip(10) || !gifColourTableSkipped(gif, imagePacked) || !gif.skip(1) || !gifSubBlocksWhole(gif))
                return false;
        } else {
            return false;
        }
    }
}

bool jpegWhole(Bytes jpeg)
{
    jpeg.skip(2);  // the start mark
    for (;;) {
        if (!jpeg.has(2))
            return false;
        // Entropy-coded data runs up to the next mark; in it 0xFF is
        // followed by 0 (a stuffed byte) or by a restart mark, and 0xFF may
        // pad before any mark.
        const int marker = jpeg.at(1);
        if (jpeg.at(0) != 0xFF || marker == 0xFF) {
            jpeg.skip(1);
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            jpeg.skip(2);
            continue;
        }
        if (marker == 0xD9)
            return true;
        // Any other mark opens a segment of the length that follows it.
        if (!jpeg.has(4))
            return false;
        const int length = jpeg.at(2) << 8 | jpeg.at(3);
        if (length < 2 || !jpeg.skip(2 + length))
            return false;
    }
}

}

bool PictureDataWhole(const QByteArray& file)
{
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        return gifWhole(Bytes(file));
    if (file.startsWith("\xFF\xD8\xFF"))
        return jpegWhole(Bytes(file));
    return true;
}
