#pragma once
#include <QPixmap>
#include <functional>

class QColor;
class QPainter;
class QPen;

// Pictures drawn in code, so the programs carry no picture files of their
// own: a square picture on a transparent ground, drawn with antialiasing.
QPixmap PaintedPicture(int size, const std::function<void(QPainter&)>& draw);

// The save command's picture on a 32-pixel square: a disk with its
// shutter and label.
void DrawDisk(QPainter& painter, const QPen& outline, const QColor& body, const QColor& label, qreal cornerRadius);
