/*
 * Draws the toolbar icons, the splash picture and the About box picture with QPainter.
 * ToolIconPicture chooses a drawing by the ToolIcon value and runs it in a painter callback given
 * to PaintedPicture; AboutPicture uses the same helper, while SplashPicture paints a pixmap of its
 * own. Shapes stand at fixed coordinates, and later ones cover earlier ones, so the order of the
 * calls is part of each drawing. Pen, brush and font stay set on the painter from one step to the
 * next, so a step must replace whatever it does not want to inherit.
 */
#include "Pictures.h"
#include "PaintedPictures.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// The icon functions below use literal coordinates meant for this size; changing the constant does
// not change them.
constexpr int kIconSize = 32;

// A measured series as the program draws it: a damped oscillation.
QPainterPath oscillation(const QRectF& area, double periods, double damping)
{
    QPainterPath path;
    // At 8 periods, the most asked for here, 240 steps leave 30 to a period, enough for the
    // straight pieces to look like a curve.
    const int steps = 240;
    for (int k = 0; k <= steps; ++k) {
        // Without the conversion the integer division would give 0 for every step but the last.
        const double t = double(k) / steps;
        // As t runs from 0 to 1 over the whole width, damping tells how much is lost by the right
        // edge: 2.2 leaves exp(-2.2), about 0.11 of the full swing.
        const double y = std::exp(-damping * t) * std::sin(2 * M_PI * periods * t);
        // Painter y grows downwards, so y is subtracted to make positive values rise. With damping
        // of zero or more, the curve stays within the area.
        const QPointF point(area.left() + t * area.width(), area.center().y() - y * area.height() / 2);
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

void drawFolder(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour.darker(160), 1.5));
    p.setBrush(colour);
    QPainterPath back;
    back.moveTo(3, 9);
    back.lineTo(12, 9);
    back.lineTo(15, 12);
    back.lineTo(28, 12);
    back.lineTo(28, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    // The lighter front goes over the back. Its top edge reaches x = 31, past the back's 28, which
    // makes the folder look open.
    p.setBrush(colour.lighter(125));
    QPainterPath front;
    front.moveTo(3, 26);
    front.lineTo(7, 16);
    front.lineTo(31, 16);
    front.lineTo(28, 26);
    front.closeSubpath();
    p.drawPath(front);
}

void drawChartPicture(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(4, 16), QPointF(28, 16));
    p.setPen(QPen(QColor(220, 30, 30), 2));
    // drawPath() fills even an open path, so the white brush left from the frame would paint over
    // the axis.
    p.setBrush(Qt::NoBrush);
    // The area's centre is 7 + 18 / 2 = 16, the height of the axis line, so the curve swings about
    // it.
    p.drawPath(oscillation(QRectF(4, 7, 24, 18), 2, 1.5));
}

void drawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    // The body starts at 12 and hides the end of the upper sheet, which reaches 13; the lower
    // sheet, drawn next, overlaps the body in turn.
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(QPen(QColor(220, 30, 30), 1.5));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.setBrush(QColor(40, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
}

void drawGear(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1.2));
    p.setBrush(QColor(140, 150, 165));
    QPainterPath gear;
    const QPointF centre(16, 16);
    const int teeth = 8;
    // Two flats for each tooth: even k gives a tip at radius 13.5, odd k a gap at radius 10.
    for (int k = 0; k < 2 * teeth; ++k) {
        const double angle = M_PI * k / teeth;
        const double radius = k % 2 == 0 ? 13.5 : 10.0;
        // With 8 teeth, the flats are 22.5 degrees apart and reach 9 degrees to each side, which
        // leaves 4.5 degrees for the sloping flank between them.
        const double a1 = angle - M_PI / (2.5 * teeth);
        const double a2 = angle + M_PI / (2.5 * teeth);
        const QPointF p1 = centre + QPointF(std::cos(a1), std::sin(a1)) * radius;
        const QPointF p2 = centre + QPointF(std::cos(a2), std::sin(a2)) * radius;
        if (k == 0)
            gear.moveTo(p1);
        else
            gear.lineTo(p1);
        gear.lineTo(p2);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, 4.5, 4.5);
    // Under this rule, the inner circle, lying inside the outline, becomes a hole.
    gear.setFillRule(Qt::OddEvenFill);
    p.drawPath(gear);
}

void drawLetterBadge(QPainter& p, const QColor& colour, const QString& letter)
{
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font = p.font();
    font.setBold(true);
    // A size in pixels keeps the letter in proportion to the circle whatever the screen's
    // resolution.
    font.setPixelSize(19);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, letter);
}

void drawExit(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(QColor(190, 140, 90));
    p.drawRect(QRectF(6, 4, 14, 24));
    // Round caps join the three strokes smoothly where they meet, at the arrow's tip (29, 16).
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}
}

QIcon ToolIconPicture(ToolIcon icon)
{
    return QIcon(PaintedPicture(kIconSize, [icon](QPainter& p) {
        // There is no default case: a new ToolIcon value without a case here would draw nothing.
        switch (icon) {
        case ToolIcon::OpenDataBase: drawFolder(p, QColor(240, 200, 70)); break;
        case ToolIcon::OpenProject: drawFolder(p, QColor(110, 180, 110)); break;
        case ToolIcon::SaveProject:
            DrawDisk(p, QPen(QColor(20, 40, 90), 1.5), QColor(60, 100, 190), QColor(200, 200, 210), 3);
            break;
        case ToolIcon::SavePicture: drawChartPicture(p); break;
        case ToolIcon::Print: drawPrinter(p); break;
        case ToolIcon::Options: drawGear(p); break;
        case ToolIcon::Help: drawLetterBadge(p, QColor(40, 110, 200), QStringLiteral("?")); break;
        case ToolIcon::About: drawLetterBadge(p, QColor(30, 150, 140), QStringLiteral("i")); break;
        case ToolIcon::Exit: drawExit(p); break;
        }
    }));
}

QPixmap SplashPicture()
{
    QPixmap picture(831, 263);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 263);
    sky.setColorAt(0, QColor(14, 38, 86));
    sky.setColorAt(1, QColor(40, 92, 160));
    // A new pixmap's contents are undefined, so the gradient must cover all of it before anything
    // else is drawn.
    p.fillRect(picture.rect(), sky);

    // A faint chart grid with three series drawn across it.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
    for (int x = 0; x < 831; x += 40)
        p.drawLine(x, 0, x, 263);
    for (int y = 11; y < 263; y += 40)
        p.drawLine(0, y, 831, y);
    p.setBrush(Qt::NoBrush);
    // The band ends at 270, below the picture's 263, but damping keeps the curve inside: the first
    // trough of the 5.5-period series lies near 250.
    const QRectF band(0, 120, 831, 150);
    p.setPen(QPen(QColor(255, 90, 70, 200), 2.5));
    p.drawPath(oscillation(band, 5.5, 2.2));
    p.setPen(QPen(QColor(255, 170, 40, 180), 2));
    // Moving the top down and the bottom up by 20 keeps the centre at 195 and cuts the swing from
    // 75 to 55.
    p.drawPath(oscillation(band.adjusted(0, 20, 0, -20), 3.2, 1.0));
    p.setPen(QPen(QColor(110, 220, 120, 170), 2));
    p.drawPath(oscillation(band.adjusted(0, 40, 0, -30), 8, 3.5));

    QFont title(QStringLiteral("Verdana"));
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(40, 22, 760, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TORVELL system"));
    QFont line(QStringLiteral("Verdana"));
    line.setPixelSize(18);
    p.setFont(line);
    p.setPen(QColor(210, 225, 245));
    p.drawText(QRect(44, 100, 760, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Graphs, phase portraits and smoothing of measured series"));
    p.setPen(QColor(255, 255, 255, 90));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom edges would be lost.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

QPixmap AboutPicture()
{
    return PaintedPicture(128, [](QPainter& p) {
        QLinearGradient face(0, 0, 128, 128);
        face.setColorAt(0, QColor(30, 70, 140));
        face.setColorAt(1, QColor(70, 140, 210));
        p.setPen(QPen(QColor(15, 35, 80), 2));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.drawLine(QPointF(14, 64), QPointF(114, 64));
        p.drawLine(QPointF(64, 14), QPointF(64, 114));
        // A phase portrait: the spiral of a damped oscillation.
        QPainterPath spiral;
        for (int k = 0; k <= 400; ++k) {
            // Three turns in 400 steps. The radius shrinks from 46 to about 8.4, as exp(-0.09 * 6
            // * pi) is about 0.18.
            const double t = k / 400.0 * 6 * M_PI;
            const double r = 46 * std::exp(-0.09 * t);
            const QPointF point(64 + r * std::cos(t), 64 - r * std::sin(t));
            if (k == 0)
                spiral.moveTo(point);
            else
                spiral.lineTo(point);
        }
        // The gradient brush of the face is still set and would fill the spiral.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 120, 80), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
    });
}
