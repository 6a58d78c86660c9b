/*
 * Makes a spin box hold an optional number: one extra step below the lowest manual strength stands
 * for "no value", and strength() and setStrength() translate between that position and an empty
 * optional.
 */
#include "SmoothingStrengthBox.h"
#include "AddedCaptions.h"
#include "SmoothingSpline.h"

namespace {
constexpr double kStrengthStep = 0.5;
// The position below the lowest manual strength, shown as "Automatic".
constexpr double kAutomatic = kLowestSmoothingStrength - kStrengthStep;

QString StrengthText(double strength)
{
    return QString::number(strength, 'g', 4);
}
}

SmoothingStrengthBox::SmoothingStrengthBox(const QString& objectName, QWidget* parent) : QDoubleSpinBox(parent)
{
    setObjectName(objectName);
    // Set before the value, because a spin box clamps to its current range and the default one
    // starts at 0.
    setRange(kAutomatic, kHighestSmoothingStrength);
    setSingleStep(kStrengthStep);
    setDecimals(1);
    setValue(kAutomatic);
    setEnabled(false);
    FollowAddedCaptions(this, [this] {
        setSpecialValueText(AddedCaption("SmoothingStrengthAutomatic", "Automatic"));
        setToolTip(AddedCaption("SmoothingStrengthHint",
                                "Strength of the smoothing spline: Automatic (chosen by cross-validation), or "
                                "log10 of lambda over the cubed sample step, from -4 (keeps the noise) to 16 "
                                "(a straight line)"));
    });
}

std::optional<double> SmoothingStrengthBox::strength() const
{
    if (value() <= kAutomatic)
        return std::nullopt;
    return value();
}

void SmoothingStrengthBox::setStrength(std::optional<double> strength)
{
    // The box keeps one decimal, so 2.34 becomes 2.3, and clamps to its range.
    setValue(strength ? *strength : kAutomatic);
}

QString SmoothingSplineTitle(const QString& name, std::optional<double> strength)
{
    // Both places are filled in one pass, so a "%2" inside a column's name stays as it is.
    return AddedCaption("SmoothingSplineTitle", "%1 - smoothing spline, %2")
        .arg(name, strength ? StrengthText(*strength) : AddedCaption("SmoothingSplineAuto", "auto"));
}
