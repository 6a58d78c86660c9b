#include "ColumnScan.h"
#include <vector>

// The rows are walked from the top in memory order, which is many times
// faster on a large picture than walking down each column.
QList<int> ColumnHeights(const QImage& image, QSize area, QRgb colour)
{
    Q_ASSERT(image.depth() == 32 && image.width() >= area.width() && image.height() >= area.height());
    const int width = area.width();
    const int height = area.height();
    const QRgb wanted = colour & RGB_MASK;
    constexpr int kNotFound = -1;
    std::vector<int> firstRow(static_cast<std::size_t>(qMax(width, 0)), kNotFound);
    int missing = width;
    for (int y = 0; y < height && missing > 0; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((row[x] & RGB_MASK) == wanted && firstRow[static_cast<std::size_t>(x)] == kNotFound) {
                firstRow[static_cast<std::size_t>(x)] = y;
                --missing;
            }
        }
    }
    QList<int> heights;
    heights.reserve(width - missing);
    for (const int y : firstRow)
        if (y != kNotFound)
            heights.append(height - y);
    return heights;
}
