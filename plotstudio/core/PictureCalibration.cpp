#include "PictureCalibration.h"
#include "Failure.h"
#include "FieldNumber.h"
#include <algorithm>

namespace {

AxisMark axisMark(const CalibrationMark& mark, QChar userSeparator)
{
    return {static_cast<double>(*mark.pixel), static_cast<double>(FieldNumber(mark.valueText, userSeparator))};
}

}

bool PictureCalibration::blank() const
{
    return std::all_of(marks.begin(), marks.end(),
                       [](const CalibrationMark& m) { return !m.pixel && m.valueText.trimmed().isEmpty(); });
}

QString PictureCalibration::markName(Mark mark)
{
    static const char* const names[] = {"X1", "X2", "Y1", "Y2"};
    return QLatin1String(names[mark]);
}

std::pair<AxisCalibration, AxisCalibration> PictureCalibration::axes(QChar userSeparator) const
{
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (!marks[k].pixel || marks[k].valueText.trimmed().isEmpty())
            throw Failure(QStringLiteral("The axes are not calibrated: mark %1 on the picture and type its value, "
                                         "or clear the calibration to read pixels")
                              .arg(markName(static_cast<Mark>(k))));
    }
    const auto scale = [](bool log) { return log ? AxisScale::Logarithmic : AxisScale::Linear; };
    return {AxisCalibration(axisMark(marks[X1], userSeparator), axisMark(marks[X2], userSeparator), scale(logX),
                            QStringLiteral("horizontal")),
            AxisCalibration(axisMark(marks[Y1], userSeparator), axisMark(marks[Y2], userSeparator), scale(logY),
                            QStringLiteral("vertical"))};
}
