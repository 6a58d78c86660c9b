#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

// The picture area (Image1): shows a picture from its top-left corner at a
// zoom (1 is the natural size), over white, sized to the zoomed picture so
// that the scroll area around it scrolls, with the calibration marks and
// the points last digitized drawn over it. It reports where a mouse button is pressed in the picture's own
// pixels, and Ctrl with the mouse wheel as zoom steps.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    struct Mark {
        QString label;
        QPoint at;  // in the picture's pixels
    };

    explicit PictureArea(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    void SetZoom(double zoom);
    double zoom() const { return zoom_; }
    void SetMarks(const QList<Mark>& marks);
    // The points Digitize read, in the picture's pixels; none to hide them.
    void SetReadPoints(const QList<QPoint>& points);
    const QList<QPoint>& readPoints() const { return readPoints_; }

signals:
    void mouseDown(QPoint point);
    void zoomSteps(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void fitToPicture();

    QImage picture_;
    double zoom_ = 1;
    QList<Mark> marks_;
    QList<QPoint> readPoints_;
};
