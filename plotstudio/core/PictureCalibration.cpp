/*
 * Turns the four marks and their typed values into a horizontal and a vertical axis calibration.
 * axes() first makes sure that every mark has both a pixel and a text, then parses each value and
 * builds the axes, linear or logarithmic.
 */
#include "PictureCalibration.h"
#include "Failure.h"
#include "FieldNumber.h"
#include "MessageText.h"
#include <algorithm>
#include <cmath>

namespace {

// A value typed for a mark, which must be a finite double: the extended
// range of the evaluator's numbers holds more.
AxisMark axisMark(const PictureCalibration& calibration, PictureCalibration::Mark name, QChar userSeparator)
{
    const CalibrationMark& mark = calibration.marks[name];
    // A value such as 1e400 fits the long double but becomes infinite as a double, which the next
    // check catches.
    const double value = static_cast<double>(FieldNumber(mark.valueText, userSeparator));
    if (!std::isfinite(value))
        throw Failure(QStringLiteral("The value of %1, '%2', lies beyond the numbers a calculation holds "
                                     "(about 1.8e308 either way); give a smaller value")
                          .arg(PictureCalibration::markName(name), MessageQuote(mark.valueText.trimmed())));
    // Reading the pixel relies on axes() having found it set.
    return {static_cast<double>(*mark.pixel), value};
}

}

bool PictureCalibration::blank() const
{
    // One pixel or one typed value is enough to make the calibration not blank; spaces alone do
    // not count.
    return std::all_of(marks.begin(), marks.end(),
                       [](const CalibrationMark& m) { return !m.pixel && m.valueText.trimmed().isEmpty(); });
}

QString PictureCalibration::markName(Mark mark)
{
    // The order must follow the Mark enum, which indexes it.
    static const char* const names[] = {"X1", "X2", "Y1", "Y2"};
    return QLatin1String(names[mark]);
}

std::pair<AxisCalibration, AxisCalibration> PictureCalibration::axes(QChar userSeparator) const
{
    // The first incomplete mark in the order X1, X2, Y1, Y2 is the one named.
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (!marks[k].pixel || marks[k].valueText.trimmed().isEmpty())
            throw Failure(QStringLiteral("The axes are not calibrated: mark %1 on the picture and type its value, "
                                         "or clear the calibration to read pixels")
                              .arg(markName(static_cast<Mark>(k))));
    }
    const auto scale = [](bool log) { return log ? AxisScale::Logarithmic : AxisScale::Linear; };
    // The braces evaluate in order, so when both axes are faulty the horizontal one's failure is
    // told.
    return {AxisCalibration(axisMark(*this, X1, userSeparator), axisMark(*this, X2, userSeparator), scale(logX),
                            QStringLiteral("horizontal")),
            AxisCalibration(axisMark(*this, Y1, userSeparator), axisMark(*this, Y2, userSeparator), scale(logY),
                            QStringLiteral("vertical"))};
}
