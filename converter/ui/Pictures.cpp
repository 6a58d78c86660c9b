/*
 * Paints the splash picture, the About picture and the toolbar icons from shapes, with no image
 * files. Two helpers, a damped curve and a ruled page, are shared by the larger pictures, and the
 * page also serves the convert icon. The helpers leave their own pen and brush in the painter, so
 * a caller sets its own again before drawing further.
 */
#include "Pictures.h"
#include "PaintedPictures.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kInk(24, 54, 96);
const QColor kAccent(226, 120, 32);

// A measured series drawn as a curve across the rectangle.
void drawSeries(QPainter& painter, const QRectF& area, const QColor& colour, double phase, qreal width)
{
    QPainterPath path;
    // 201 points make 200 segments, with t running from 0 to 1 inclusive so that the curve reaches
    // both sides of the area.
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        // The two swings add up to at most 0.35 + 0.05 = 0.40 around the middle, so y stays
        // between 0.1 and 0.9 and the curve keeps inside the area. With phase 0 it starts at
        // exactly 0.5.
        const double y =
            0.5 + 0.35 * std::sin(6.0 * t + phase) * std::exp(-1.2 * t) + 0.05 * std::sin(40.0 * t + phase);
        const QPointF point(area.left() + t * area.width(), area.top() + y * area.height());
        // The first point only places the pen; a line to it would start at the picture's origin.
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// A sheet of a table: a page with grid lines.
void drawSheet(QPainter& painter, const QRectF& page, const QColor& lines)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.setPen(QPen(lines, 1));
    // Three lines cut the page into four rows: a page with top 46 and height 150 gets them at
    // 83.5, 121 and 158.5. They stop 1 pixel short of the sides to leave the border whole.
    for (int i = 1; i < 4; ++i) {
        const qreal y = page.top() + i * page.height() / 4;
        painter.drawLine(QPointF(page.left() + 1, y), QPointF(page.right() - 1, y));
    }
    painter.drawLine(QPointF(page.center().x(), page.top() + 1), QPointF(page.center().x(), page.bottom() - 1));
}

}

namespace Pictures {

QPixmap splash(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(238, 243, 250));
    sky.setColorAt(1, QColor(196, 212, 232));
    // Covers every pixel, which a new QPixmap needs because its contents start out undefined.
    painter.fillRect(pixmap.rect(), sky);
    // Both curves use the same area and differ in phase; the accent one is drawn second and lies
    // on top.
    drawSeries(painter, QRectF(width * 0.45, 20, width * 0.52, height - 40), QColor(120, 150, 190), 0.0, 2);
    drawSeries(painter, QRectF(width * 0.45, 20, width * 0.52, height - 40), kAccent, 1.3, 3);
    drawSheet(painter, QRectF(36, 46, 120, 150), QColor(160, 180, 210));
    painter.setPen(QPen(kInk, 4));
    // The arrow runs at the middle height of the sheet, 46 + 150 / 2 = 121.
    painter.drawLine(QPointF(170, 121), QPointF(214, 121));
    painter.drawLine(QPointF(202, 109), QPointF(214, 121));
    painter.drawLine(QPointF(202, 133), QPointF(214, 121));
    painter.setPen(kInk);
    painter.setFont(QFont(QStringLiteral("Verdana"), 34, QFont::Bold));
    painter.drawText(QRectF(230, 60, width * 0.5, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\"TORVELL\""));
    painter.setFont(QFont(QStringLiteral("Verdana"), 22));
    painter.drawText(QRectF(232, 120, width * 0.5, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Converter"));
    painter.setFont(QFont(QStringLiteral("Verdana"), 10));
    painter.drawText(QRectF(232, 170, width * 0.5, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("workbooks \u2192 data bases \u2192 workbooks"));
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its line, so insetting the rectangle by 1 puts the frame on
    // the outermost two pixels instead of cutting half of it off.
    painter.drawRect(pixmap.rect().adjusted(1, 1, -1, -1));
    return pixmap;
}

QPixmap about(int size)
{
    return PaintedPicture(size, [size](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 237, 247));
        // Dividing by 8.0 keeps fractions at small sizes; a size of 64 gives corners of 8 and,
        // below, a curve 2 wide.
        painter.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size / 8.0, size / 8.0);
        drawSheet(painter, QRectF(size * 0.14, size * 0.18, size * 0.42, size * 0.56), QColor(160, 180, 210));
        drawSeries(painter, QRectF(size * 0.30, size * 0.20, size * 0.62, size * 0.60), kAccent, 0.6, size / 32.0);
    });
}

QIcon open()
{
    return QIcon(PaintedPicture(32, [](QPainter& p) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(246, 206, 110));
        p.drawRect(QRectF(3, 9, 24, 18));
        p.setBrush(QColor(252, 226, 150));
        const QPointF flap[] = {{3, 27}, {9, 14}, {31, 14}, {27, 27}};
        p.drawPolygon(flap, 4);
    }));
}

QIcon save()
{
    return QIcon(PaintedPicture(
        32, [](QPainter& p) { DrawDisk(p, QPen(kInk, 2), QColor(90, 130, 190), QColor(200, 210, 225), 2); }));
}

QIcon convert()
{
    return QIcon(PaintedPicture(32, [](QPainter& p) {
        drawSheet(p, QRectF(2, 4, 12, 16), QColor(160, 180, 210));
        drawSheet(p, QRectF(18, 12, 12, 16), QColor(160, 180, 210));
        // Set after the sheets, as drawSheet leaves its thin grid pen behind.
        p.setPen(QPen(kAccent, 3));
        p.drawLine(QPointF(8, 26), QPointF(15, 26));
        p.drawLine(QPointF(12, 22), QPointF(15, 26));
        p.drawLine(QPointF(17, 6), QPointF(24, 6));
        p.drawLine(QPointF(17, 6), QPointF(20, 10));
    }));
}

}
