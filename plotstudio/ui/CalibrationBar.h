#pragma once
#include "PictureCalibration.h"
#include <QToolBar>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The row under the Digitizing tab's toolbar: the axis calibration (the
// buttons X1, X2, Y1, Y2, each armed to take the next click on the picture
// as its mark, the value typed beside each, "log" for a logarithmic axis)
// and the picture's zoom.
class CalibrationBar : public QToolBar {
    Q_OBJECT
public:
    explicit CalibrationBar(QWidget* parent);

    // The mark the next click on the picture sets, if a button is armed.
    std::optional<PictureCalibration::Mark> armedMark() const;
    // Sets the armed mark's picture coordinate and disarms its button.
    void setMark(PictureCalibration::Mark mark, int pixel);
    const PictureCalibration& calibration();
    // Forgets the marks and the values (a new picture has axes of its own).
    void clear();

    double zoom() const;
    void stepZoom(int steps);

signals:
    void zoomChanged(double zoom);

private:
    std::array<QPushButton*, 4> markButtons_;
    std::array<QLineEdit*, 4> values_;
    QCheckBox* logX_;
    QCheckBox* logY_;
    QComboBox* zoom_;
    PictureCalibration calibration_;
};
