#pragma once
#include "PointsCsv.h"
#include <QList>

class AtomicFile;
class Chart;

// The points the charts draw, as the files of points hold them (the
// render's CSV files and "Save points..."): each series that holds any
// point, by its legend title, its x in the chart's own units (ISO 8601
// times on a chart timed by a date-time column).
QList<PointsSeries> ChartPointsSeries(const QList<const Chart*>& charts);

// Writes the points of the charts' series side by side, in order, as CSV
// (WritePointsCsv) into `file` as they are written out, stretch by stretch:
// the file is put in place by its commit, which is the caller's.
void WriteChartPoints(const QList<const Chart*>& charts, AtomicFile& file);

// A chart's series as the files of points hold it: all the points of the
// line it stands for (Chart::seriesLine), else those it holds, read on
// demand in the order drawn.
PointsSeries DrawnSeries(const Chart& chart, int index);
