/*
 * Tries the legend's rectangle in each corner of the plot area and counts the points inside it,
 * keeping the corner with the lowest count.
 */
#include "LegendPlacement.h"
#include <array>
#include <limits>

Qt::Alignment LeastCoveringCorner(const QRectF& plotArea, const QSizeF& legend, const QList<QPointF>& points)
{
    const std::array<Qt::Alignment, 4> corners{Qt::AlignTop | Qt::AlignRight, Qt::AlignTop | Qt::AlignLeft,
                                               Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft};
    Qt::Alignment best = corners.front();
    qsizetype fewest = std::numeric_limits<qsizetype>::max();
    for (const Qt::Alignment corner : corners) {
        const double left = corner & Qt::AlignLeft ? plotArea.left() : plotArea.right() - legend.width();
        const double top = corner & Qt::AlignTop ? plotArea.top() : plotArea.bottom() - legend.height();
        const QRectF covered(left, top, legend.width(), legend.height());
        qsizetype count = 0;
        for (const QPointF& point : points)
            count += covered.contains(point) ? 1 : 0;
        // Strictly fewer, so the earlier corner wins a tie: counts of 3, 0, 0 and 5 give the top
        // left. With no points the top right stays.
        if (count < fewest) {
            fewest = count;
            best = corner;
        }
    }
    return best;
}
