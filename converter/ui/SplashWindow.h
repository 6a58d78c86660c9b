#pragma once
#include <QWidget>

// The splash window shown while the converter starts: borderless, centred
// on the screen, one picture of 837 x 269 pixels.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
