#pragma once
#include <QString>

// What a legend, a Save points header and a picture call a smoothed series
// after its column's name ("CO2 - LSM 5", "CO2 - Spline"), in the caption
// language shown.
QString LsmLegendName(int degree);
QString SplineLegendName();
