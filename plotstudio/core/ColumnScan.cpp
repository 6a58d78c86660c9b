/*
 * Reads one colour's curve off a 32-bit raster by finding the topmost matching pixel of each
 * column. Both public functions go through the same scan, which picks an exact or a tolerant
 * colour test, records first rows, then reports the columns from left to right; they differ only
 * in what they keep of each report.
 */
#include "ColumnScan.h"
#include <cstdlib>
#include <vector>

namespace {

struct SameColour {
    QRgb wanted;
    // The pixel's alpha is masked off, so `wanted` must come in masked too or nothing would match.
    bool operator()(QRgb pixel) const { return (pixel & RGB_MASK) == wanted; }
};

struct NearColour {
    QRgb wanted;
    int tolerance;
    bool operator()(QRgb pixel) const
    {
        return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance
               && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance
               && std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
    }
};

// The rows are walked from the top in memory order, which is many times
// faster on a large picture than walking down each column.
// Walks the rows and hands `found` each column that has the colour, from
// the left, with its height.
template <typename Matches, typename Found>
void scan(const QImage& image, QSize area, Matches matches, Found found)
{
    Q_ASSERT(image.depth() == 32 && image.width() >= area.width() && image.height() >= area.height());
    const int width = area.width();
    const int height = area.height();
    constexpr int kNotFound = -1;
    // The qMax keeps a negative width from turning into a huge unsigned size.
    std::vector<int> firstRow(static_cast<std::size_t>(qMax(width, 0)), kNotFound);
    // Counts the columns still without a match; at 0 the rows below cannot change the result and
    // are skipped.
    int missing = width;
    for (int y = 0; y < height && missing > 0; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (matches(row[x]) && firstRow[static_cast<std::size_t>(x)] == kNotFound) {
                firstRow[static_cast<std::size_t>(x)] = y;
                --missing;
            }
        }
    }
    // In an area 100 rows high, a match in row 0 gives 100 and one in row 99 gives 1.
    for (int x = 0; x < width; ++x)
        if (firstRow[static_cast<std::size_t>(x)] != kNotFound)
            found(x, height - firstRow[static_cast<std::size_t>(x)]);
}

template <typename Found>
void scan(const QImage& image, QSize area, QRgb colour, int tolerance, Found found)
{
    // A negative tolerance is taken as 0, an exact match.
    if (tolerance <= 0)
        scan(image, area, SameColour{colour & RGB_MASK}, found);
    else
        scan(image, area, NearColour{colour, tolerance}, found);
}

}

QList<int> ColumnHeights(const QImage& image, QSize area, QRgb colour, int tolerance)
{
    QList<int> result;
    scan(image, area, colour, tolerance, [&](int, int height) { result.append(height); });
    return result;
}

QList<QPoint> ColumnPoints(const QImage& image, QSize area, QRgb colour, int tolerance)
{
    QList<QPoint> result;
    scan(image, area, colour, tolerance, [&](int column, int height) { result.append(QPoint(column, height)); });
    return result;
}
