#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

// The drawing area (PaintBox1): white paper on which the red pen draws. The
// strokes are kept on an image, so they survive being covered and repainted;
// when the area grows, the new part is white. The area only reports the
// mouse; the Drawing tab decides what the pen does.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // The pen: pure red, 1 pixel wide.
    static QRgb penColour();

    void MoveTo(QPoint point);
    // A straight line from the pen's position to the point, which becomes
    // the pen's position.
    void LineTo(QPoint point);
    // Fills the area with white.
    void Clear();

    // For each column of the area as it now stands, the height of its
    // highest red pixel above the bottom edge (the bottom row counts 1).
    QList<int> RedColumnHeights() const;

signals:
    void mouseDown(QPoint point);
    void mouseMoved(QPoint point);
    void mouseUp(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage paper_;
    QPoint penPosition_;
};
