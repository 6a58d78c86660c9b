#pragma once
#include <QList>

class Chart;
class QPrinter;

// Prints the charts in order, one a page, each scaled to fill the page with
// its on-screen proportions kept. Fails with a clear message when the
// printer cannot be started.
void PrintCharts(const QList<Chart*>& charts, QPrinter& printer);

// Prints on the default printer in landscape orientation, without a
// dialog. Fails with a clear message when no printer is installed.
void PrintChartsOnDefaultPrinter(const QList<Chart*>& charts);
