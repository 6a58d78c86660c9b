#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>

// The picture area (Image1): shows a picture at its natural size from its
// top-left corner, over white, and reports where a mouse button is pressed.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);

signals:
    void mouseDown(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
