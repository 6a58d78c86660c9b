#pragma once
#include "AddedCaptions.h"
#include <QString>

// The text of a time label: whole seconds, "T= 12 s." ("T= 12 с." under
// Russian captions). One series value stands for 0.5 s and one spline point
// for 0.01 s, so a drawing shows its point index divided by 2 or by 100.
inline QString TimeText(int seconds)
{
    return AddedCaption("TimeLabel", "T= %1 s.").arg(seconds);
}
