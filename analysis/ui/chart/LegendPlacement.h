#pragma once
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a legend of that size covers the fewest of the drawn points: one
// of the four corners of the plot area, the top right when they tie (the
// place it always had). points: the drawn points in pixels.
Qt::Alignment LeastCoveringCorner(const QRectF& plotArea, const QSizeF& legend, const QList<QPointF>& points);
