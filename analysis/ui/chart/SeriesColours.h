#pragma once
#include <QColor>
#include <array>

// The colours of the six line series a time chart holds, in their order:
// red, orange, green, black, blue, fuchsia. The Graph chart draws its six
// graphs in them; each five-graphs chart holds the same six and draws
// only its own, so the five graphs are red, orange, green, black and blue.
inline const std::array<QColor, 6> kSeriesColours = {QColor(255, 0, 0), QColor(255, 128, 0), QColor(0, 128, 0),
                                                     QColor(0, 0, 0),   QColor(0, 0, 255),   QColor(255, 0, 255)};
