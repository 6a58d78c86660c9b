#pragma once
#include <QDoubleSpinBox>
#include <optional>

// The strength of a smoothing spline: "Automatic", its lowest position,
// lets generalised cross-validation choose it; above that a manual strength
// on a logarithmic scale (SmoothingSpline.h), in half steps. It answers
// only while the smoothing spline is chosen.
class SmoothingStrengthBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    SmoothingStrengthBox(const QString& objectName, QWidget* parent);

    // Empty for "Automatic".
    std::optional<double> strength() const;
    void setStrength(std::optional<double> strength);
};

// A smoothing spline's title: "Pressure - smoothing spline, auto", or with
// its manual strength in place of "auto".
QString SmoothingSplineTitle(const QString& name, std::optional<double> strength);
