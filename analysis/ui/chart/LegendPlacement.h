#pragma once
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

// Where a legend of that size covers the least of what is drawn: one of the
// four corners of the plot area, the top right when they tie (the place it
// always had). lines: the drawn series in pixels, each the polyline through
// its points (a single point is a dot); a line that crosses a corner counts
// there even where none of its points falls inside.
Qt::Alignment LeastCoveringCorner(const QRectF& plotArea, const QSizeF& legend, const QList<QPolygonF>& lines);
