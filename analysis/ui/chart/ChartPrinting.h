#pragma once
#include <QList>
#include <QString>

class Chart;
class QPrinter;

// What a failed print tells the user, in the language of the captions;
// "%1" stands for the printer's name.
struct PrintMessages {
    QString noPrinter = QStringLiteral(
        "There is no printer installed. Install a printer and set it as the default one, then print again.");
    QString noAnswer = QStringLiteral("Cannot print on \"%1\": the printer does not answer.");
    QString noNewPage = QStringLiteral("Cannot print on \"%1\": the printer refused a new page.");
};

// Prints the charts in order, one a page, each scaled to fill the page with
// its on-screen proportions kept. Fails with a clear message when the
// printer cannot be started.
void PrintCharts(const QList<Chart*>& charts, QPrinter& printer, const PrintMessages& messages = {});

// Prints on the default printer in landscape orientation, without a
// dialog. Fails with a clear message when no printer is installed.
void PrintChartsOnDefaultPrinter(const QList<Chart*>& charts, const PrintMessages& messages = {});
