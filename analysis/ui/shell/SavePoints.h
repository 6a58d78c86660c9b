#pragma once
#include <QString>

class AnalysisView;

// "Save points...": the series a view draws, as numbers, in the layout and
// through the writer of the windowless render (see WriteChartPoints).

// Whether the view (none for the Data Base tab) has any point drawn.
bool HasDrawnPoints(const AnalysisView* view);

// The chosen name with ".csv" appended unless it ends with it.
QString PointsFilePath(const QString& chosen);

// Writes the view's drawn series as CSV x,y column pairs, stretch by
// stretch as they are made; an existing file is replaced only once the new
// one is whole, a failed write leaves it as it was.
void SaveDrawnPoints(const AnalysisView& view, const QString& path);
