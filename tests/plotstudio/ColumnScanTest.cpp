#include "BitmapPicture.h"
#include "ColumnScan.h"
#include "Failure.h"
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QRgb kRed = qRgb(255, 0, 0);

QImage whiteArea(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void stroke(QImage& image, QPoint from, QPoint to)
{
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kRed), 1));
    painter.drawLine(from, to);
}

TEST(ColumnHeights, AStrokeAlongRowFortyOfAHundredPixelAreaGivesSixty)
{
    QImage area = whiteArea(50, 100);
    stroke(area, {10, 40}, {19, 40});
    EXPECT_EQ(ColumnHeights(area, area.size(), kRed), QList<int>(10, 60));
}

TEST(ColumnHeights, CrossingStrokesKeepTheHigherOne)
{
    QImage area = whiteArea(5, 100);
    stroke(area, {0, 90}, {4, 90});
    stroke(area, {2, 10}, {4, 10});
    EXPECT_EQ(ColumnHeights(area, area.size(), kRed), (QList<int>{10, 10, 90, 90, 90}));
}

TEST(ColumnHeights, ScansOnlyTheGivenAreaAndItsExactColour)
{
    QImage area = whiteArea(6, 10);
    area.setPixel(0, 0, qRgb(254, 0, 0));  // nearly red is not red
    area.setPixel(1, 9, kRed);
    area.setPixel(5, 2, kRed);  // outside the area scanned
    area.setPixel(2, 8, kRed);  // below the area scanned
    EXPECT_EQ(ColumnHeights(area, QSize(5, 8), kRed), QList<int>{});
    EXPECT_EQ(ColumnHeights(area, area.size(), kRed), (QList<int>{1, 2, 8}));
}

// The picture of the digitizing example: 3 wide, 4 high.
TEST(ColumnHeights, DigitizesTheThreeByFourPicture)
{
    const QRgb colour = qRgb(10, 200, 30);
    QImage picture = whiteArea(3, 4);
    picture.setPixel(0, 1, colour);
    picture.setPixel(2, 0, colour);
    picture.setPixel(2, 3, colour);
    EXPECT_EQ(ColumnHeights(picture, picture.size(), colour), (QList<int>{3, 4}));
}

TEST(ColumnHeights, BlackIsSearchedWhenNoColourWasPicked)
{
    QImage picture = whiteArea(2, 3);
    picture.setPixel(1, 2, qRgb(0, 0, 0));
    EXPECT_EQ(ColumnHeights(picture, picture.size(), 0), QList<int>{1});
}

// An anti-aliased red curve: each column holds a different shade of red at
// its highest point, and the exact red only in column 0.
TEST(ColumnHeights, AToleranceCountsTheShadesNearTheColour)
{
    QImage area = whiteArea(5, 10);
    const QRgb shades[] = {kRed, qRgb(250, 6, 3), qRgb(239, 16, 16), qRgb(255, 17, 0), qRgb(128, 0, 0)};
    for (int x = 0; x < 5; ++x)
        area.setPixel(x, x + 1, shades[x]);
    area.setPixel(3, 9, kRed);  // below the shade of column 3
    const struct {
        int tolerance;
        QList<int> heights;
    } cases[] = {
        {0, {9, 1}},         // the exact colour, as without a tolerance
        {6, {9, 8, 1}},      // at most 6 off in each channel
        {16, {9, 8, 7, 1}},  // 17 green is one too far
        {17, {9, 8, 7, 6}}, {127, {9, 8, 7, 6, 5}}, {255, {10, 10, 10, 10, 10}},  // white too
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnHeights(area, area.size(), kRed, c.tolerance), c.heights) << "tolerance " << c.tolerance;
    EXPECT_EQ(ColumnHeights(area, area.size(), kRed), ColumnHeights(area, area.size(), kRed, 0));
}

TEST(LoadBitmapPicture, KeepsTheExactColoursOfABitmap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(qRgb(1, 2, 3));
    picture.setPixel(1, 1, qRgb(250, 128, 7));
    ASSERT_TRUE(picture.save(path, "BMP"));
    const QImage loaded = LoadBitmapPicture(path);
    EXPECT_EQ(loaded.size(), QSize(2, 2));
    EXPECT_EQ(loaded.pixel(1, 1) & RGB_MASK, qRgb(250, 128, 7) & RGB_MASK);
    EXPECT_EQ(loaded.depth(), 32);
}

// A bitmap whose pixels need more memory than the image reader allows by
// default (here lowered to 1 MB, so that the picture stays small) is read
// all the same: large scans are valid pictures.
TEST(LoadBitmapPicture, ReadsPicturesBeyondTheReadersDefaultLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.bmp"));
    QImage picture(1000, 600, QImage::Format_RGB888);  // 2.4 MB once read
    picture.fill(qRgb(255, 255, 255));
    picture.setPixel(999, 599, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(path, "BMP"));
    const int defaultLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    QImage loaded;
    EXPECT_NO_THROW(loaded = LoadBitmapPicture(path));
    QImageReader::setAllocationLimit(defaultLimit);
    EXPECT_EQ(loaded.size(), QSize(1000, 600));
    EXPECT_EQ(loaded.pixel(999, 599) & RGB_MASK, qRgb(255, 0, 0) & RGB_MASK);
}

TEST(LoadBitmapPicture, RefusesWhatIsNoBitmap)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.bmp"));
    QImage(2, 2, QImage::Format_RGB32).save(png, "PNG");  // a PNG under a .bmp name
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {png, QStringLiteral("Bitmap image is not valid")},
        {missing, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing)},
    };
    for (const auto& c : cases) {
        try {
            LoadBitmapPicture(c.path);
            ADD_FAILURE() << "loaded " << c.path.toStdString();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), c.message);
        }
    }
}

}
