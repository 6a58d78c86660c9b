#include "ColumnScan.h"
#include <cstdlib>
#include <vector>

namespace {

struct SameColour {
    QRgb wanted;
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
template <typename Matches>
QList<int> heights(const QImage& image, QSize area, Matches matches)
{
    Q_ASSERT(image.depth() == 32 && image.width() >= area.width() && image.height() >= area.height());
    const int width = area.width();
    const int height = area.height();
    constexpr int kNotFound = -1;
    std::vector<int> firstRow(static_cast<std::size_t>(qMax(width, 0)), kNotFound);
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
    QList<int> result;
    result.reserve(width - missing);
    for (const int y : firstRow)
        if (y != kNotFound)
            result.append(height - y);
    return result;
}

}

QList<int> ColumnHeights(const QImage& image, QSize area, QRgb colour, int tolerance)
{
    if (tolerance <= 0)
        return heights(image, area, SameColour{colour & RGB_MASK});
    return heights(image, area, NearColour{colour, tolerance});
}
