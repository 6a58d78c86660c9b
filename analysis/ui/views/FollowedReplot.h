#pragma once
#include <QTimer>
#include <qcustomplot.h>

// A followed chart is drawn in an event-loop turn of its own, after the
// read that grew it: on a graph of millions of points the growth and the
// drawing take tens of milliseconds each, and the window answers between
// them rather than after both.
inline void ReplotInTurnOfItsOwn(QCustomPlot* chart)
{
    QTimer::singleShot(0, chart, [chart] { chart->replot(QCustomPlot::rpQueuedReplot); });
}
