// A logger file opened and one channel drawn on the Graph tab, as a user
// waits for it: the file read through the window's reader, the channel
// drawn without smoothing against the time column TIME (its date-time
// ticks on the axis), or against samples when TIME is "-", and the chart
// drawn once into an image. The window keeps its start size, offscreen.
//
//   QT_QPA_PLATFORM=offscreen build/bin/logger_draw_bench FILE TIME [RUNS [PICTURE]]
//
// RUNS 7 by default; each figure is the best of the runs. PICTURE, when
// given, gets the chart's image of the last run, to look at. The steps, each
// on its own: read (the reader the window calls), stamps (the time column
// turned into times), extraction (the channel's column as a series); then
// the window's own path: open (file chosen to choosers filled), construct
// (Construct clicked) and draw (the replot Construct queued, run at once,
// and the chart grabbed as an image),
// and their sum run by run. Each line reads NAME seconds.
#include "Chart.h"
#include "ColumnExtraction.h"
#include "ColumnKinds.h"
#include "DelimitedTextFile.h"
#include "MainWindow.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "TimeColumn.h"
#include "UserLocale.h"
#include "WindowChild.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>

namespace {
void report(const char* name, double seconds)
{
    std::printf("%-12s %.6f\n", name, seconds);
    std::fflush(stdout);
}

template <class Step>
double bestOf(int runs, Step step)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        step();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
    }
    return best;
}

// The reader's, the time column's and the extraction's times on their own.
void timeSteps(const QString& path, const QString& timeName, int runs)
{
    const QChar separator = userDecimalSeparator();
    // Each read into a new table, as the window reads; the last run's table
    // goes after the clock stops, as the window's goes after the drawing.
    TDataTable table;
    double read = 1e300;
    for (int run = 0; run < runs; ++run) {
        TDataTable fresh;
        QElapsedTimer clock;
        clock.start();
        LoadDelimitedTextFile(path, fresh, separator);
        read = std::min(read, clock.nsecsElapsed() / 1e9);
        table = std::move(fresh);
    }
    report("read", read);
    const int channel = FirstNumericColumn(table, separator);
    if (!timeName.isEmpty()) {
        int timeColumn = 0;
        while (timeColumn < table.ColCount() && table.Cells(timeColumn, 0) != timeName)
            ++timeColumn;
        if (timeColumn == table.ColCount())
            qFatal("no column %s", qPrintable(timeName));
        report("stamps", bestOf(runs, [&] {
                   if (!ReadTimeColumn(table, timeColumn, separator, QStringLiteral("%1 %2 %3")))
                       qFatal("the time column reads as no times");
               }));
    }
    report("extraction", bestOf(runs, [&] {
               if (!CM(table, channel, separator))
                   qFatal("the channel holds no number");
           }));
}

struct WindowTimes {
    double open = 0;
    double construct = 0;
    double draw = 0;
};

// One open and drawing in a new window at its start size.
WindowTimes timeWindow(const QString& path, const QString& timeName, const QString& picture)
{
    TForm1 window;
    window.show();
    QCoreApplication::processEvents();
    DesktopServices services;
    services.chooseFileToOpen = [path](QWidget*, const QString&, const QString&) {
        return std::optional<ChosenFile>(ChosenFile{path, 4});  // the delimited files' filter
    };
    services.chooseDelimitedImport = [](QWidget*, const QString&, QChar) {
        return std::optional<DelimitedTextChoice>(DelimitedTextChoice{});  // the import dialog's detection
    };
    window.setDesktopServices(services);
    auto* construct = FindWindowChild<QPushButton>(window, MainWindowNames::Graph::kConstruct);
    auto* chart = FindWindowChild<Chart>(window, MainWindowNames::Graph::kChart);
    // Against a time column only in data units; the samples' graph too, so
    // that both files get the same axes.
    window.optionsDialog()->findChild<QRadioButton*>(OptionsDialogNames::kAxesDataUnits)->setChecked(true);
    FindWindowChild<QCheckBox>(window, MainWindowNames::Graph::kAnimate)->setChecked(false);
    FindWindowChild<QRadioButton>(window, MainWindowNames::Graph::kNoSmoothing)->setChecked(true);

    WindowTimes times;
    QElapsedTimer clock;
    clock.start();
    FindWindowChild<QAction>(window, MainWindowNames::kOpenAction)->trigger();
    times.open = clock.nsecsElapsed() / 1e9;
    if (!construct->isEnabled())
        qFatal("the file did not open");
    auto* timeChooser = FindWindowChild<QComboBox>(window, MainWindowNames::Graph::kTimeChooser);
    const int item = timeName.isEmpty() ? 0 : timeChooser->findText(timeName);
    if (item < 0)
        qFatal("no time column %s to choose", qPrintable(timeName));
    timeChooser->setCurrentIndex(item);

    clock.restart();
    construct->click();
    times.construct = clock.nsecsElapsed() / 1e9;
    clock.restart();
    chart->replot(QCustomPlot::rpImmediateRefresh);
    const QImage image = chart->grab().toImage();
    times.draw = clock.nsecsElapsed() / 1e9;
    if (image.isNull())
        qFatal("the chart drew no image");
    if (!picture.isEmpty())
        image.save(picture);
    return times;
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        qFatal("usage: logger_draw_bench FILE TIME|- [RUNS [PICTURE]]");
    const QString path = args[1];
    const QString timeName = args[2] == QStringLiteral("-") ? QString() : args[2];
    const int runs = std::max(1, args.size() > 3 ? args[3].toInt() : 7);
    const QString picture = args.value(4);
    SetMessageFunction(
        [](QWidget*, MessageKind, const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });

    timeSteps(path, timeName, runs);
    WindowTimes best{1e300, 1e300, 1e300};
    double total = 1e300;
    for (int run = 0; run < runs; ++run) {
        const WindowTimes times = timeWindow(path, timeName, picture);
        best.open = std::min(best.open, times.open);
        best.construct = std::min(best.construct, times.construct);
        best.draw = std::min(best.draw, times.draw);
        total = std::min(total, times.open + times.construct + times.draw);
    }
    report("open", best.open);
    report("construct", best.construct);
    report("draw", best.draw);
    report("total", total);
    return 0;
}
