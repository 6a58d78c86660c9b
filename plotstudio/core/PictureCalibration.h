#pragma once
#include "AxisCalibration.h"
#include <QChar>
#include <QString>
#include <array>
#include <optional>

// The calibration as the user gives it on the Digitizing tab: four marks,
// X1 and X2 on the horizontal axis, Y1 and Y2 on the vertical one, each the
// picture coordinate the user clicked (a column from the left for X, a
// height above the bottom edge for Y) and the value typed for it.
struct CalibrationMark {
    std::optional<int> pixel;
    QString valueText;
};

struct PictureCalibration {
    enum Mark { X1, X2, Y1, Y2 };
    std::array<CalibrationMark, 4> marks;
    // "X1", "X2", "Y1" or "Y2", as the marks are shown and named in messages.
    static QString markName(Mark mark);
    bool logX = false;
    bool logY = false;

    // Nothing marked and nothing typed: the curve is read in pixels.
    bool blank() const;

    // The two axes. Fails when a mark or a value is missing ("The axes are
    // not calibrated: ..."), when a value is no number or no finite one
    // (naming its mark), and as AxisCalibration fails.
    std::pair<AxisCalibration, AxisCalibration> axes(QChar userSeparator) const;
};
