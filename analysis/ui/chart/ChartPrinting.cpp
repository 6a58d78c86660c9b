#include "ChartPrinting.h"
#include "Chart.h"
#include "Failure.h"
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

void PrintCharts(const QList<Chart*>& charts, QPrinter& printer)
{
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw Failure(QStringLiteral("Cannot print on \"%1\": the printer does not answer.").arg(printer.printerName()));
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    bool first = true;
    for (Chart* chart : charts) {
        if (!first && !printer.newPage())
            throw Failure(QStringLiteral("Cannot print on \"%1\": the printer refused a new page.").arg(printer.printerName()));
        first = false;
        const int w = std::max(chart->width(), 1);
        const int h = std::max(chart->height(), 1);
        const double scale = std::min(double(page.width()) / w, double(page.height()) / h);
        painter.save();
        painter.scale(scale, scale);
        chart->toPainter(&painter, w, h);
        painter.restore();
    }
    painter.end();
}

void PrintChartsOnDefaultPrinter(const QList<Chart*>& charts)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw Failure(QStringLiteral("There is no printer installed. Install a printer and set it as the default one, then print again."));
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintCharts(charts, printer);
}
