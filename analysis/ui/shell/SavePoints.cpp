/*
 * Writes the charts that a view's pointCharts() names to a CSV file; the test for drawn points and
 * the writing both go through chartsOf(), so they cover the same charts.
 */
#include "SavePoints.h"
#include "AnalysisView.h"
#include "AtomicFile.h"
#include "Chart.h"
#include "ChartPictures.h"
#include "ChartPoints.h"
#include <algorithm>

namespace {
QList<const Chart*> chartsOf(const AnalysisView& view)
{
    QList<const Chart*> charts;
    for (const Chart* chart : view.pointCharts())
        charts << chart;
    return charts;
}
}

bool HasDrawnPoints(const AnalysisView* view)
{
    if (!view)
        return false;
    const QList<const Chart*> charts = chartsOf(*view);
    return std::any_of(charts.begin(), charts.end(), [](const Chart* chart) { return ChartHoldsDrawing(*chart); });
}

QString PointsFilePath(const QString& chosen)
{
    // "DATA.CSV" stays as it is, while "data.txt" becomes "data.txt.csv".
    return chosen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".csv");
}

void SaveDrawnPoints(const AnalysisView& view, const QString& path)
{
    AtomicFile file(path);
    WriteChartPoints(chartsOf(view), file);
    // Comes last: an exception from WriteChartPoints skips the commit.
    file.commit();
}
