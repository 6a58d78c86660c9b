#include "BitmapPicture.h"
#include "Failure.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

void putLittle(QByteArray& bytes, std::uint32_t value, int width)
{
    for (int k = 0; k < width; ++k)
        bytes.append(static_cast<char>(value >> (8 * k) & 0xFF));
}

// A bitmap file made byte by byte: the 14-byte file header, a 40-byte
// header, then what follows it (masks, or a palette of 4-byte colours) and
// the pixel data.
QByteArray bitmapFile(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression,
                      const QByteArray& beforePixels, const QByteArray& pixels)
{
    QByteArray bytes("BM");
    putLittle(bytes, 14 + 40 + beforePixels.size() + pixels.size(), 4);
    putLittle(bytes, 0, 4);
    putLittle(bytes, 14 + 40 + beforePixels.size(), 4);
    putLittle(bytes, 40, 4);
    putLittle(bytes, static_cast<std::uint32_t>(width), 4);
    putLittle(bytes, static_cast<std::uint32_t>(height), 4);
    putLittle(bytes, 1, 2);
    putLittle(bytes, bits, 2);
    putLittle(bytes, compression, 4);
    putLittle(bytes, pixels.size(), 4);
    putLittle(bytes, 2835, 4);
    putLittle(bytes, 2835, 4);
    putLittle(bytes, bits <= 8 ? beforePixels.size() / 4 : 0, 4);  // colours in the palette
    putLittle(bytes, 0, 4);
    return bytes + beforePixels + pixels;
}

QByteArray words(std::initializer_list<std::uint32_t> values, int width)
{
    QByteArray bytes;
    for (const std::uint32_t v : values)
        putLittle(bytes, v, width);
    return bytes;
}

QByteArray savedBitmap(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

class BitmapFiles : public testing::Test {
protected:
    QImage load(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        return LoadBitmapPicture(path);
    }
    std::string failureOf(const QByteArray& bytes)
    {
        try {
            load(bytes);
        } catch (const Failure& failure) {
            return failure.message().toStdString();
        }
        return "(loaded)";
    }

    QTemporaryDir dir;
};

// A picture whose pixel data is shorter than its headers declare is not a
// whole picture: its missing rows would read as a black line.
TEST_F(BitmapFiles, APictureCutShortIsNotValid)
{
    QImage picture(5, 3, QImage::Format_RGB888);
    picture.fill(Qt::white);
    const QByteArray whole = savedBitmap(picture);
    // Rows of 5 pixels: a run, a run, then 3 literal pixels and a run.
    const QByteArray firstRow = QByteArray::fromHex(
        "0500"
        "0000");
    const QByteArray runs = firstRow
                            + QByteArray::fromHex(
                                "0501"
                                "0000"
                                "0003010203"
                                "00"
                                "0202"
                                "0000"
                                "0001");
    const QByteArray palette = words({0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00}, 4);
    const struct {
        const char* what;
        QByteArray bytes;
    } cut[] = {
        {"one byte short", whole.chopped(1)},
        {"one row short", whole.chopped(16)},
        {"no pixels", whole.left(54)},
        {"pixels beyond the end", bitmapFile(5, 3, 24, 0, {}, {})},
        {"run-length rows missing", bitmapFile(5, 3, 8, 1, palette, firstRow)},
        {"run-length literal cut", bitmapFile(5, 3, 8, 1, palette, runs.left(14))},
    };
    for (const auto& c : cut)
        EXPECT_EQ(failureOf(c.bytes), "Bitmap image is not valid") << c.what;
    EXPECT_EQ(load(whole).size(), QSize(5, 3));
    EXPECT_EQ(load(bitmapFile(5, 3, 8, 1, palette, runs)).size(), QSize(5, 3));
}

// 71 bytes that declare 50,331,859 by 5 pixels at 1 bit: refused from the
// headers alone, before any memory is taken for the pixels.
TEST_F(BitmapFiles, AHugeDeclaredPictureInATinyFileIsRefusedAtOnce)
{
    const QByteArray tiny = bitmapFile(50'331'859, 5, 1, 0, words({0x000000, 0xFFFFFF}, 4), QByteArray(9, '\xFF'));
    ASSERT_EQ(tiny.size(), 71);
    EXPECT_EQ(failureOf(tiny), "Bitmap image is not valid");
}

// A whole, valid picture beyond the size limit (here a run-length stream
// that ends at once, leaving every pixel the first colour) is told so.
TEST_F(BitmapFiles, AValidPictureBeyondTheSizeLimitIsToldSo)
{
    const QByteArray palette = words({0xFFFFFF, 0x000000}, 4);
    const QByteArray endOfPicture = QByteArray::fromHex("0001");
    EXPECT_EQ(failureOf(bitmapFile(20'000, 20'000, 8, 1, palette, endOfPicture)),
              "The picture is too large: 20000 x 20000 pixels; a picture may hold at most 268435456 pixels "
              "(16384 x 16384).");
    EXPECT_EQ(load(bitmapFile(3, 2, 8, 1, palette, endOfPicture)).size(), QSize(3, 2));
}

// 16-bit pictures widen each channel so that its full scale reads 255, as
// the 8-bit channels of other pictures do.
TEST_F(BitmapFiles, SixteenBitChannelsReadTheirFullScaleAs255)
{
    const QByteArray masks565 = words({0xF800, 0x07E0, 0x001F}, 4);
    const QByteArray masks555 = words({0x7C00, 0x03E0, 0x001F}, 4);
    const struct {
        const char* what;
        QByteArray bytes;
        QRgb left, right;
    } cases[] = {
        {"RGB565 red, green", bitmapFile(2, 1, 16, 3, masks565, words({0xF800, 0x07E0}, 2)), qRgb(255, 0, 0),
         qRgb(0, 255, 0)},
        {"RGB565 blue, middle", bitmapFile(2, 1, 16, 3, masks565, words({0x001F, 0x8410}, 2)), qRgb(0, 0, 255),
         qRgb(132, 130, 132)},
        {"X1R5G5B5 red, white", bitmapFile(2, 1, 16, 0, {}, words({0x7C00, 0x7FFF}, 2)), qRgb(255, 0, 0),
         qRgb(255, 255, 255)},
        {"X1R5G5B5 masks given", bitmapFile(2, 1, 16, 3, masks555, words({0x7C00, 0x0001}, 2)), qRgb(255, 0, 0),
         qRgb(0, 0, 8)},
    };
    for (const auto& c : cases) {
        const QImage picture = load(c.bytes);
        ASSERT_EQ(picture.size(), QSize(2, 1)) << c.what;
        EXPECT_EQ(picture.pixel(0, 0), c.left) << c.what;
        EXPECT_EQ(picture.pixel(1, 0), c.right) << c.what;
    }
}

TEST_F(BitmapFiles, SixteenBitRowsKeepTheirOrder)
{
    // Rows of 1 pixel padded to 4 bytes: red stored first, then blue.
    const QByteArray rows = words({0x7C00, 0x0000, 0x001F, 0x0000}, 2);
    const QImage bottomUp = load(bitmapFile(1, 2, 16, 0, {}, rows));
    EXPECT_EQ(bottomUp.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(bottomUp.pixel(0, 0), qRgb(0, 0, 255));
    const QImage topDown = load(bitmapFile(1, -2, 16, 0, {}, rows));
    EXPECT_EQ(topDown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(topDown.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(failureOf(bitmapFile(1, 2, 16, 0, {}, rows.chopped(1))), "Bitmap image is not valid");
}

}
