/*
 * Fills the degree into the caption's %1; the spline's caption takes none.
 */
#include "SmoothingNames.h"
#include "AddedCaptions.h"

QString LsmLegendName(int degree)
{
    return AddedCaption("LegendLsm", "LSM %1").arg(degree);
}

QString SplineLegendName()
{
    return AddedCaption("LegendSpline", "Spline");
}
