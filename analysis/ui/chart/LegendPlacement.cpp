/*
 * Chooses a legend's corner by trying its rectangle in all four and counting how many sample
 * points of the drawn lines fall inside. The counts only rank the corners against each other, and
 * nothing is kept between calls.
 */
#include "LegendPlacement.h"
#include <QLineF>
#include <array>
#include <cmath>
#include <limits>

namespace {
// A line is looked at every this many pixels along its length.
constexpr double kPixelsBetweenLooks = 2;

// How much of the lines falls inside the rectangle, in looks.
qsizetype coveredLooks(const QRectF& covered, const QList<QPolygonF>& lines)
{
    qsizetype count = 0;
    for (const QPolygonF& line : lines) {
        if (line.size() == 1)
            count += covered.contains(line.front()) ? 1 : 0;
        for (qsizetype k = 1; k < line.size(); ++k) {
            // The box around a level or upright segment has no height or width and would intersect
            // nothing, hence the pixel added on each side.
            const QLineF segment(line[k - 1], line[k]);
            // Far off the rectangle: nothing to look at.
            if (!QRectF(segment.p1(), segment.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(covered))
                continue;
            // A segment 5 pixels long gets 3 looks; one of no length still gets 1, which keeps the
            // division below valid. Later segments start at step 1, as their first point was the
            // previous one's last.
            const int looks = std::max(1, static_cast<int>(std::ceil(segment.length() / kPixelsBetweenLooks)));
            for (int step = k == 1 ? 0 : 1; step <= looks; ++step)
                count += covered.contains(segment.pointAt(static_cast<double>(step) / looks)) ? 1 : 0;
        }
    }
    return count;
}
}

Qt::Alignment LeastCoveringCorner(const QRectF& plotArea, const QSizeF& legend, const QList<QPolygonF>& lines)
{
    const std::array<Qt::Alignment, 4> corners{Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                               Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    Qt::Alignment best = corners.front();
    qsizetype fewest = std::numeric_limits<qsizetype>::max();
    for (const Qt::Alignment corner : corners) {
        const double left = corner & Qt::AlignLeft ? plotArea.left() : plotArea.right() - legend.width();
        const double top = corner & Qt::AlignTop ? plotArea.top() : plotArea.bottom() - legend.height();
        const qsizetype count = coveredLooks(QRectF(left, top, legend.width(), legend.height()), lines);
        // Strictly fewer, so a tie keeps the earlier corner and the order of the array is the
        // order of preference.
        if (count < fewest) {
            fewest = count;
            best = corner;
        }
    }
    return best;
}
