/*
 * Prints a list of charts as one job, a page for each, replaying each chart's drawing onto the
 * printer at the largest scale that fits. The default printer's variant only finds and sets up the
 * printer, then takes the same path.
 */
#include "ChartPrinting.h"
#include "Chart.h"
#include "Failure.h"
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

void PrintCharts(const QList<Chart*>& charts, QPrinter& printer, const PrintMessages& messages)
{
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw Failure(messages.noAnswer.arg(printer.printerName()));
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    bool first = true;
    for (Chart* chart : charts) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second chart on.
        if (!first && !printer.newPage())
            throw Failure(messages.noNewPage.arg(printer.printerName()));
        first = false;
        const int w = std::max(chart->width(), 1);
        const int h = std::max(chart->height(), 1);
        // The smaller ratio fits both ways: 800 by 600 on a page of 7000 by 4800 gives min(8.75,
        // 8) = 8. Saving and restoring the painter keeps one chart's scale from multiplying into
        // the next.
        const double scale = std::min(double(page.width()) / w, double(page.height()) / h);
        painter.save();
        painter.scale(scale, scale);
        chart->toPainter(&painter, w, h);
        painter.restore();
    }
    painter.end();
}

void PrintChartsOnDefaultPrinter(const QList<Chart*>& charts, const PrintMessages& messages)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw Failure(messages.noPrinter);
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintCharts(charts, printer, messages);
}
