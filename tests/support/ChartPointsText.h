#pragma once
#include "Chart.h"
#include "ChartPoints.h"
#include <QByteArray>

// The points file of the charts' series (what the render and "Save
// points..." write), gathered in memory for a test to compare.
inline QByteArray ChartPointsCsv(const QList<const Chart*>& charts)
{
    QByteArray text;
    WritePointsCsv(ChartPointsSeries(charts), [&text](QByteArrayView stretch) { text += stretch; });
    return text;
}

inline QByteArray ChartPointsCsv(const Chart& chart)
{
    return ChartPointsCsv(QList<const Chart*>{&chart});
}
