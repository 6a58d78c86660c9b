#pragma once
#include <QString>

// What a picture's axis means: two marked points, each a picture coordinate
// and the value the user typed for it, and the axis' scale. A coordinate
// between or beyond the marks gets its value by the straight line through
// them, on a logarithmic axis through the logarithms of the values. The
// marks may come in either order and an axis may run either way (values
// growing downwards or to the left).
struct AxisMark {
    double pixel = 0;
    double value = 0;
};

enum class AxisScale { Linear, Logarithmic };

class AxisCalibration {
public:
    // Fails when a value is not finite, when the two marks stand at the same
    // coordinate or carry the same value, when their values lie too far
    // apart to compute with, and on a logarithmic axis when a value is not
    // above 0; `axisName` ("horizontal", "vertical") names the axis in the
    // message.
    AxisCalibration(AxisMark first, AxisMark second, AxisScale scale, const QString& axisName);

    // Fails when the value at that coordinate lies beyond the numbers a
    // double holds, naming the axis and the coordinate.
    double valueAt(double pixel) const;

private:
    AxisMark first_;
    double slope_;  // value (or its logarithm) per pixel
    AxisScale scale_;
    QString axisName_;
};
